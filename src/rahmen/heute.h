#pragma once

#include <string>

namespace tarvello::rahmen {

// Today's date as the window shows it at start-up ("15.12.2025").
std::string Heute();

}  // namespace tarvello::rahmen
