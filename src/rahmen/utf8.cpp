#include "rahmen/utf8.h"

#include <cstdint>
#include <cstring>

namespace tarvello::rahmen {
namespace {

bool IstFolgebyte(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// Length of the sequence that starts with this lead byte, 0 when the byte
// cannot start one (a continuation byte, C0, C1, F5 to FF).
std::size_t SequenzLaenge(unsigned char c)
{
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF4) return 4;
    return 0;
}

// The second byte of a sequence has a narrower range after some lead bytes:
// that is what rules out overlong forms, surrogates and values past U+10FFFF.
bool ZweitesByteErlaubt(unsigned char lead, unsigned char c)
{
    switch (lead) {
    case 0xE0: return c >= 0xA0 && c <= 0xBF;
    case 0xED: return c >= 0x80 && c <= 0x9F;
    case 0xF0: return c >= 0x90 && c <= 0xBF;
    case 0xF4: return c >= 0x80 && c <= 0x8F;
    default: return IstFolgebyte(c);
    }
}

// Permanences are nearly always ASCII; eight bytes at a time skip it fast.
std::size_t AsciiUeberspringen(std::string_view text, std::size_t pos)
{
    while (pos + 8 <= text.size()) {
        std::uint64_t block;
        std::memcpy(&block, text.data() + pos, 8);
        if (block & 0x8080808080808080u) break;
        pos += 8;
    }
    while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80) ++pos;
    return pos;
}

}  // namespace

bool IstGueltigesUtf8(std::string_view text)
{
    std::size_t pos = AsciiUeberspringen(text, 0);
    while (pos < text.size()) {
        const auto lead = static_cast<unsigned char>(text[pos]);
        const std::size_t laenge = SequenzLaenge(lead);
        if (laenge == 0 || pos + laenge > text.size()) return false;
        if (laenge > 1 && !ZweitesByteErlaubt(lead, static_cast<unsigned char>(text[pos + 1]))) return false;
        for (std::size_t i = 2; i < laenge; ++i)
            if (!IstFolgebyte(static_cast<unsigned char>(text[pos + i]))) return false;
        pos = AsciiUeberspringen(text, pos + laenge);
    }
    return true;
}

std::size_t GueltigeSequenz(std::string_view text, std::size_t pos)
{
    const std::size_t laenge = SequenzLaenge(static_cast<unsigned char>(text[pos]));
    if (laenge == 0 || pos + laenge > text.size() || !IstGueltigesUtf8(text.substr(pos, laenge))) return 0;
    return laenge;
}

std::size_t Zeichenzahl(std::string_view text)
{
    std::size_t zeichen = 0;
    for (const char c : text) zeichen += !IstFolgebyte(static_cast<unsigned char>(c));
    return zeichen;
}

char32_t NaechstesZeichen(std::string_view text, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t laenge = SequenzLaenge(lead);
    if (laenge <= 1) {
        ++pos;
        return lead;
    }
    // The lead byte keeps 7 - laenge bits of the value, each continuation byte 6.
    char32_t zeichen = lead & (0x7F >> laenge);
    for (std::size_t i = 1; i < laenge; ++i)
        zeichen = (zeichen << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
    pos += laenge;
    return zeichen;
}

void Utf8Anhaengen(std::string& ziel, char32_t zeichen)
{
    if (zeichen < 0x80) {
        ziel += static_cast<char>(zeichen);
    } else if (zeichen < 0x800) {
        ziel += static_cast<char>(0xC0 | (zeichen >> 6));
        ziel += static_cast<char>(0x80 | (zeichen & 0x3F));
    } else if (zeichen < 0x10000) {
        ziel += static_cast<char>(0xE0 | (zeichen >> 12));
        ziel += static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (zeichen & 0x3F));
    } else {
        ziel += static_cast<char>(0xF0 | (zeichen >> 18));
        ziel += static_cast<char>(0x80 | ((zeichen >> 12) & 0x3F));
        ziel += static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (zeichen & 0x3F));
    }
}

}  // namespace tarvello::rahmen
