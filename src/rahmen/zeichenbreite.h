#pragma once

#include <cstddef>

namespace tarvello::rahmen {

// The columns a terminal gives a code point: 0 for combining marks and
// other characters without width, 2 for the wide characters of East Asian
// scripts and for emoji, 1 for the rest, a character not assigned
// included. The same on every system. Terminals do not all agree either.
std::size_t Zeichenbreite(char32_t zeichen);

}  // namespace tarvello::rahmen
