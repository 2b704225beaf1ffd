// Text for a terminal and a message, where a mistake would hide: the UTF-8
// check, the width of a character on the terminal, what a message makes of
// an odd name, and the German numbers of the reports.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "rahmen/int128.h"
#include "rahmen/terminaltext.h"
#include "rahmen/utf8.h"
#include "rahmen/zahlformat.h"
#include "rahmen/zeichenbreite.h"
#include "rahmen/zeigbar.h"

namespace {

using namespace tarvello::rahmen;

struct Utf8Fall {
    std::string text;
    bool gueltig;
};

class Utf8Pruefung : public ::testing::TestWithParam<Utf8Fall> {};

TEST_P(Utf8Pruefung, ErkenntGueltigeUndUngueltigeFolgen)
{
    EXPECT_EQ(IstGueltigesUtf8(GetParam().text), GetParam().gueltig);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Utf8Pruefung,
    ::testing::Values(Utf8Fall{"", true}, Utf8Fall{"36", true}, Utf8Fall{"ü€𝄞", true},
                      Utf8Fall{"\xEF\xBF\xBF", true},           // U+FFFF
                      Utf8Fall{"\xF4\x8F\xBF\xBF", true},       // U+10FFFF, the last code point
                      Utf8Fall{std::string("a\0b", 3), true},   // NUL is a character
                      Utf8Fall{"\x80", false},                  // continuation byte alone
                      Utf8Fall{"\xC3", false},                  // sequence cut off
                      Utf8Fall{"\xE2\x82", false}, Utf8Fall{"\xC3(", false},
                      Utf8Fall{"\xC0\xAF", false},              // overlong "/"
                      Utf8Fall{"\xE0\x80\xAF", false}, Utf8Fall{"\xF0\x80\x80\xAF", false},
                      Utf8Fall{"\xED\xA0\x80", false},          // surrogate U+D800
                      Utf8Fall{"\xF4\x90\x80\x80", false},      // above U+10FFFF
                      Utf8Fall{"\xF5\x80\x80\x80", false}, Utf8Fall{"\xFF", false},
                      // past the eight-byte steps over plain text, and at their edge
                      Utf8Fall{std::string(17, '7') + "\x80", false},
                      Utf8Fall{std::string(8, '7') + "\xC3", false},
                      Utf8Fall{std::string(16, '7') + "ü" + std::string(9, '7'), true}));

struct Breitenfall {
    char32_t zeichen;
    std::size_t spalten;
};

void PrintTo(const Breitenfall& fall, std::ostream* aus)
{
    *aus << "U+" << std::hex << std::uppercase << static_cast<std::uint32_t>(fall.zeichen) << std::dec << ", "
         << fall.spalten << " Spalten";
}

class Spaltenbreiten : public ::testing::TestWithParam<Breitenfall> {};

TEST_P(Spaltenbreiten, WieDasTerminalSieZeigt)
{
    EXPECT_EQ(Zeichenbreite(GetParam().zeichen), GetParam().spalten);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Spaltenbreiten,
    ::testing::Values(Breitenfall{U'a', 1}, Breitenfall{U'ü', 1},
                      Breitenfall{U'漢', 2},          // CJK ideograph
                      Breitenfall{U'\U0001F680', 2},  // rocket, an emoji
                      Breitenfall{U'\u0A3C', 0}));    // Gurmukhi nukta, a combining mark

// A name in a message stays one line of UTF-8 that shows every byte: the
// controls and stray bytes as escapes a shell reads back, the rest as it is.
TEST(Zeigbar, SteuerzeichenUndFremdeBytesAlsEscape)
{
    const std::pair<std::string, std::string> faelle[] = {
        {"permanenz.txt", "permanenz.txt"},
        {"Zürich €.txt", "Zürich €.txt"},  // letters beyond ASCII stay
        {"a\\b", "a\\b"},                   // so does a backslash
        {"1\n0", "1\\n0"},
        {"\t\r", "\\t\\r"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x1B[31mrot", "\\x1B[31mrot"},    // escape can no longer colour the terminal
        {"\x7F", "\\x7F"},                  // DEL
        {"\xC2\x85" "x\xC2\x9F", "\\xC2\\x85x\\xC2\\x9F"},  // C1 controls, the first and the last
        {"\xC2\xA0", "\xC2\xA0"},                           // no-break space, the first after them
        {"\xFF" "a\xC3", "\\xFFa\\xC3"},                    // not UTF-8, and cut off
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},                // a surrogate
    };
    for (const auto& [text, gezeigt] : faelle) EXPECT_EQ(Zeigbar(text), gezeigt) << gezeigt;
}

// Control characters in a table cell become visible symbols; the invisible
// and reordering ones the replacement character.
TEST(Sichtbar, SteuerzeichenAlsSymbole)
{
    const std::pair<char32_t, char32_t> faelle[] = {
        {U'\0', U'\u2400'},     {U'\t', U'\u2409'},     {U'\x1B', U'\u241B'}, {U'\x7F', U'\u2421'},
        {U'\u0085', U'\uFFFD'}, {U'\u202E', U'\uFFFD'}, {U'\u200B', U'\uFFFD'}, {U'\uFEFF', U'\uFFFD'},
        {U'a', U'a'},           {U'\u00A0', U'\u00A0'}, {U'€', U'€'},
    };
    for (const auto& [zeichen, sichtbar] : faelle)
        EXPECT_EQ(static_cast<std::uint32_t>(Sichtbar(zeichen)), static_cast<std::uint32_t>(sichtbar))
            << static_cast<std::uint32_t>(zeichen);
}

// The one German number format of both reports: the statistics' 64-bit
// counts and the simulator's 128-bit sums alike.
TEST(Zahlformat, DeutscheGanzzahlenUndKommazahlen)
{
    EXPECT_EQ(Ganzzahl(0), "0");
    EXPECT_EQ(Ganzzahl(999), "999");
    EXPECT_EQ(Ganzzahl(1000), "1.000");
    EXPECT_EQ(Ganzzahl(-1000000000), "-1.000.000.000");
    EXPECT_EQ(Ganzzahl(INT64_MIN), "-9.223.372.036.854.775.808");
    const Int128 gross = Int128{INT64_MAX} * 1000 + 123;
    EXPECT_EQ(Ganzzahl(gross), "9.223.372.036.854.775.807.123");
    EXPECT_EQ(Ziffernfolge(-gross), "-9223372036854775807123");

    EXPECT_EQ(Dezimal(2702.7027, 1), "2.702,7");
    EXPECT_EQ(Dezimal(-1234567.5, 1), "-1.234.567,5");
    EXPECT_EQ(Dezimal(-0.004, 2), "0,00");  // no sign for what rounds to zero
    EXPECT_EQ(Dezimal(-0.02703, 5), "-0,02703");
    EXPECT_EQ(Dezimal(std::numeric_limits<double>::quiet_NaN(), 2), "–");
    EXPECT_EQ(Prozent(-1.0 / 37, 2), "-2,70 %");
    EXPECT_EQ(Prozent(1, 1), "100,0 %");
    EXPECT_EQ(Ungefaehr(0.000381), "0,00038");
    EXPECT_EQ(Ungefaehr(1.92), "1,92");
    EXPECT_EQ(Ungefaehr(1e-7), "unter 0,000001");
}

}  // namespace
