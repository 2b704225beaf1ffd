/*
 * Escapes a text for display in one pass from left to right. Each step takes an ASCII control, a
 * whole UTF-8 sequence or a single invalid byte, and either copies it or writes it as an escape.
 * GueltigeSequenz decides what counts as a sequence.
 */
#include "rahmen/zeigbar.h"

#include "rahmen/utf8.h"

namespace tarvello::rahmen {
namespace {

void HexAnhaengen(std::string& ziel, unsigned char byte)
{
    constexpr char hex[] = "0123456789ABCDEF";
    ziel += "\\x";
    ziel += hex[byte >> 4];
    ziel += hex[byte & 0xF];
}

void SteuerzeichenAnhaengen(std::string& ziel, unsigned char byte)
{
    switch (byte) {
    case '\t': ziel += "\\t"; return;
    case '\n': ziel += "\\n"; return;
    case '\r': ziel += "\\r"; return;
    default: HexAnhaengen(ziel, byte);
    }
}

// U+0080 to U+009F, in UTF-8 the two bytes C2 80 to C2 9F.
bool IstC1(std::string_view sequenz)
{
    // The sequence is already known to be well-formed, so its second byte is at least 0x80 and
    // only the upper bound needs a test.
    return sequenz.size() == 2 && static_cast<unsigned char>(sequenz[0]) == 0xC2 &&
           static_cast<unsigned char>(sequenz[1]) < 0xA0;
}

}  // namespace

std::string Zeigbar(std::string_view text)
{
    std::string zeigbar;
    zeigbar.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        // Tested first, since these bytes are valid one-byte UTF-8 and would otherwise be copied.
        if (byte < 0x20 || byte == 0x7F) {
            SteuerzeichenAnhaengen(zeigbar, byte);
            ++pos;
            continue;
        }
        const std::size_t laenge = GueltigeSequenz(text, pos);
        // An invalid byte counts as length 1, so pos moves on and the next byte gets its own
        // chance to start a sequence.
        const std::string_view zeichen = text.substr(pos, laenge == 0 ? 1 : laenge);
        if (laenge == 0 || IstC1(zeichen)) {
            // Byte by byte: a stray one, or both of a C1 control.
            for (const char b : zeichen) HexAnhaengen(zeigbar, static_cast<unsigned char>(b));
        } else {
            zeigbar.append(zeichen);
        }
        pos += zeichen.size();
    }
    return zeigbar;
}

}  // namespace tarvello::rahmen
