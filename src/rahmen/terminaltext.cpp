#include "rahmen/terminaltext.h"

#include <string>

#include "rahmen/ausgabe.h"
#include "rahmen/utf8.h"
#include "rahmen/zeichenbreite.h"

namespace tarvello::rahmen {
namespace {

struct Bereich {
    char32_t von, bis;
};

// Format characters that are invisible or reorder text on the screen.
constexpr Bereich Unsichtbar[] = {
    {0x00AD, 0x00AD}, {0x200B, 0x200F}, {0x2028, 0x202E}, {0x2060, 0x206F}, {0xFEFF, 0xFEFF},
};

template <std::size_t N>
bool In(const Bereich (&bereiche)[N], char32_t zeichen)
{
    for (const Bereich& b : bereiche)
        if (zeichen >= b.von && zeichen <= b.bis) return true;
    return false;
}

}  // namespace

char32_t Sichtbar(char32_t zeichen)
{
    if (zeichen < 0x20) return 0x2400 + zeichen;
    if (zeichen == 0x7F) return 0x2421;
    if ((zeichen >= 0x80 && zeichen < 0xA0) || In(Unsichtbar, zeichen)) return 0xFFFD;
    return zeichen;
}

void Zelle(Ausgabe& aus, std::string_view text, std::size_t breite, bool auffuellen)
{
    // The common case, a short entry of plain characters, needs no decoding.
    if (text.size() <= breite && IstSchlichtesAscii(text)) {
        aus.Text(text);
        if (auffuellen) aus.Leerzeichen(breite - text.size());
        return;
    }

    std::string zelle;
    std::size_t belegt = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t zeichen = Sichtbar(NaechstesZeichen(text, pos));
        const std::size_t spalten = Zeichenbreite(zeichen);
        // Keep one column for the ellipsis unless this is the last character.
        const std::size_t reserve = pos < text.size() ? 1 : 0;
        if (belegt + spalten + reserve > breite) {
            Utf8Anhaengen(zelle, U'…');
            ++belegt;
            break;
        }
        Utf8Anhaengen(zelle, zeichen);
        belegt += spalten;
    }
    aus.Text(zelle);
    if (auffuellen && belegt < breite) aus.Leerzeichen(breite - belegt);
}

}  // namespace tarvello::rahmen
