// The program's own table of character widths, which the Windows build
// uses as well, against the C library's wcwidth under C.UTF-8 (glibc): a
// newer glibc with a newer Unicode shows here what the table misses.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cwchar>
#include <locale.h>
#include <sstream>

#include "rahmen/zeichenbreite.h"

namespace {

using tarvello::rahmen::Zeichenbreite;

// wcwidth answers -1 for what it does not print (controls, surrogates,
// unassigned code points); a terminal still moves one column for it, and
// the program shows controls as symbols of one column anyway.
std::size_t Erwartet(char32_t zeichen)
{
    const int breite = wcwidth(static_cast<wchar_t>(zeichen));
    return breite < 0 ? 1 : static_cast<std::size_t>(breite);
}

TEST(Zeichenbreite, WieGlibcUeberAlleCodepunkte)
{
    const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    ASSERT_NE(utf8, static_cast<locale_t>(0)) << "C.UTF-8 fehlt";
    const locale_t vorher = uselocale(utf8);

    std::ostringstream abweichungen;
    int anzahl = 0;
    for (char32_t zeichen = 0; zeichen <= 0x10FFFF; ++zeichen) {
        const std::size_t erwartet = Erwartet(zeichen);
        if (Zeichenbreite(zeichen) == erwartet) continue;
        if (++anzahl <= 20)
            abweichungen << " U+" << std::hex << std::uppercase << static_cast<std::uint32_t>(zeichen) << std::dec
                         << " (" << Zeichenbreite(zeichen) << " statt " << erwartet << ")";
    }
    uselocale(vorher);
    freelocale(utf8);
    EXPECT_EQ(anzahl, 0) << "Abweichungen:" << abweichungen.str();
}

}  // namespace
