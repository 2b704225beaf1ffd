#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarvello::bericht {

// A paragraph of a text report broken at blanks into lines of at most
// `breite` characters; a word longer than that stands alone on its line.
// A window shows the same paragraph unbroken and lets its widget wrap it.
std::vector<std::string> Umbrechen(std::string_view absatz, std::size_t breite);

// The width the text reports break their paragraphs at.
inline constexpr std::size_t Absatzbreite = 100;

}  // namespace tarvello::bericht
