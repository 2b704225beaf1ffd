/*
 * Tells a list of numbers from a permanence with one entry per line by looking for the first line
 * with two numbers; FormatErkennen() walks the lines and leaves the counting to ZahlenInZeile().
 */
#include "permanenzdatei/permanenzformat.h"

#include <algorithm>

#include "permanenzdatei/lesepuffer.h"

namespace tarvello::permanenzdatei {
namespace {

bool IstTrenner(char c)
{
    // CR is among them because lines are cut at LF alone: in "22\r" the number would otherwise
    // fail the digit test.
    return c == ',' || c == ';' || c == ' ' || c == '\t' || c == '\r';
}

bool IstZahl(std::string_view wort)
{
    return !wort.empty() && std::all_of(wort.begin(), wort.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// How many numbers the line holds, up to two: that is all the caller needs.
int ZahlenInZeile(std::string_view zeile)
{
    if (zeile.starts_with('!')) return 0;
    zeile = zeile.substr(0, zeile.find('#'));
    int zahlen = 0;
    std::size_t pos = 0;
    while (pos < zeile.size() && zahlen < 2) {
        if (IstTrenner(zeile[pos])) {
            ++pos;
            continue;
        }
        std::size_t ende = pos;
        while (ende < zeile.size() && !IstTrenner(zeile[ende])) ++ende;
        // Adds 0 or 1: "22,x;6" comes to 2, while "22x" counts nothing.
        zahlen += IstZahl(zeile.substr(pos, ende - pos));
        pos = ende;
    }
    return zahlen;
}

}  // namespace

bool HatMehrereZahlen(std::string_view zeile)
{
    return ZahlenInZeile(zeile) >= 2;
}

Permanenzformat FormatErkennen(std::string_view text)
{
    if (text.starts_with(Lesepuffer::Bom)) text.remove_prefix(Lesepuffer::Bom.size());
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        // Without a further LF, lf is npos and substr() takes the whole rest.
        if (HatMehrereZahlen(text.substr(0, lf))) return Permanenzformat::Liste;
        if (lf == std::string_view::npos) break;
        text.remove_prefix(lf + 1);
    }
    return Permanenzformat::Getippt;
}

}  // namespace tarvello::permanenzdatei
