#pragma once

#include <cstddef>
#include <string_view>

namespace tarvello::rahmen {

class Ausgabe;

// Printable ASCII only: such a text takes one column per byte and needs no
// decoding.
inline bool IstSchlichtesAscii(std::string_view text)
{
    for (const char c : text)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

// What a terminal gets in place of a character of an entry, so that the
// entry cannot move the cursor or reorder the line: control characters as
// the symbols of the Unicode block "Control Pictures" (␀ … ␟, ␡), the C1
// controls and other invisible or reordering characters (soft hyphen,
// zero-width characters, direction marks and overrides, the byte order
// mark) as the replacement character �. Every other character stays.
char32_t Sichtbar(char32_t zeichen);

// Writes UTF-8 text into a table cell of a terminal, `breite` columns wide:
// every character as Sichtbar() shows it, a text that is too wide cut and
// ended with "…", and with `auffuellen` blanks to fill the cell to its
// width. The text must be valid UTF-8.
void Zelle(Ausgabe& aus, std::string_view text, std::size_t breite, bool auffuellen);

}  // namespace tarvello::rahmen
