#include "tools/terminaltext.h"

#include <string>

#include "tools/ausgabe.h"
#include "tools/utf8.h"

namespace tarvello::replay {
namespace {

struct Bereich {
    char32_t von, bis;
};

constexpr Bereich Kombinierend[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x0610, 0x061A}, {0x064B, 0x065F},
    {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},
    {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xE0100, 0xE01EF},
};

constexpr Bereich Breit[] = {
    {0x1100, 0x115F},   {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},  {0x4E00, 0x9FFF},
    {0xA000, 0xA4CF},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE30, 0xFE4F},  {0xFF00, 0xFF60},
    {0xFFE0, 0xFFE6},   {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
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

// What the terminal gets in place of a character: control characters as the
// symbols of the Unicode block "Control Pictures" (␀ … ␟, ␡), other
// invisible characters as the replacement character.
char32_t Sichtbar(char32_t zeichen)
{
    if (zeichen < 0x20) return 0x2400 + zeichen;
    if (zeichen == 0x7F) return 0x2421;
    if ((zeichen >= 0x80 && zeichen < 0xA0) || In(Unsichtbar, zeichen)) return 0xFFFD;
    return zeichen;
}

bool IstSchlichtesAscii(std::string_view text)
{
    for (const char c : text)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

}  // namespace

std::size_t Spaltenbreite(char32_t zeichen)
{
    if (In(Kombinierend, zeichen)) return 0;
    if (In(Breit, zeichen)) return 2;
    return 1;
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
        const std::size_t spalten = Spaltenbreite(zeichen);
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

}  // namespace tarvello::replay
