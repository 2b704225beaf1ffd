#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvello::replay {

// True when the text is well-formed UTF-8: no stray continuation bytes, no
// truncated sequences, no overlong forms, no surrogates, nothing above
// U+10FFFF.
bool IstGueltigesUtf8(std::string_view text);

// Decodes the code point that starts at text[pos] of a text already known to
// be valid UTF-8 and moves pos behind it.
char32_t NaechstesZeichen(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of a code point.
void Utf8Anhaengen(std::string& ziel, char32_t zeichen);

}  // namespace tarvello::replay
