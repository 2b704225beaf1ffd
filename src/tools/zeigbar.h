#pragma once

#include <string>
#include <string_view>

namespace tarvello::sim {

// A text for the one line of a message: control characters become "?".
std::string Zeigbar(std::string_view text);

}  // namespace tarvello::sim
