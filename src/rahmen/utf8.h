#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvello::rahmen {

// True when the text is well-formed UTF-8: no stray continuation bytes, no
// truncated sequences, no overlong forms, no surrogates, nothing above
// U+10FFFF.
bool IstGueltigesUtf8(std::string_view text);

// Length of the well-formed UTF-8 sequence that starts at text[pos], 0
// when the bytes there are not one: a byte that text which is not UTF-8
// holds.
std::size_t GueltigeSequenz(std::string_view text, std::size_t pos);

// Characters of a valid UTF-8 text: what a table counts for its alignment
// (every byte but the continuation bytes).
std::size_t Zeichenzahl(std::string_view text);

// Decodes the code point that starts at text[pos] of a text already known to
// be valid UTF-8 and moves pos behind it.
char32_t NaechstesZeichen(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of a code point.
void Utf8Anhaengen(std::string& ziel, char32_t zeichen);

}  // namespace tarvello::rahmen
