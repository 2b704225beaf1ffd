// Pieces of the replay tool where a mistake would hide: the UTF-8 check, the
// spelling of the directives and the width of a character on the terminal.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "tools/direktive.h"
#include "tools/terminaltext.h"
#include "tools/utf8.h"

namespace {

using tarvello::replay::Direktive;
using tarvello::replay::IstGueltigesUtf8;
using tarvello::replay::Spaltenbreite;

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

struct DirektivenFall {
    std::string zeile;
    std::optional<Direktive::Art> art;
    std::string text;
    bool an;
};

class DirektivenSchreibweise : public ::testing::TestWithParam<DirektivenFall> {};

TEST_P(DirektivenSchreibweise, NurGenauSoGeschrieben)
{
    const DirektivenFall& fall = GetParam();
    const auto direktive = Direktive::Erkennen(fall.zeile);
    ASSERT_EQ(direktive.has_value(), fall.art.has_value());
    if (!direktive) return;
    EXPECT_EQ(direktive->Was, *fall.art);
    EXPECT_EQ(direktive->Text, fall.text);
    EXPECT_EQ(direktive->An, fall.an);
}

using Art = Direktive::Art;
INSTANTIATE_TEST_SUITE_P(
    Faelle, DirektivenSchreibweise,
    ::testing::Values(DirektivenFall{"!Anfangssaldo 500", Art::Anfangssaldo, "500", false},
                      DirektivenFall{"!Anfangssaldo ", Art::Anfangssaldo, "", false},
                      DirektivenFall{"!Anfangssaldo   7 ", Art::Anfangssaldo, "  7 ", false},
                      DirektivenFall{"!Favoritenspiel an", Art::Favoritenspiel, "", true},
                      DirektivenFall{"!Favoritenspiel aus", Art::Favoritenspiel, "", false},
                      DirektivenFall{"!2/3 Gesetz an", Art::ZweiDrittelGesetz, "", true},
                      DirektivenFall{"!2/3 Gesetz aus", Art::ZweiDrittelGesetz, "", false},
                      // typed text: no blank, another case, extra blanks, another word
                      DirektivenFall{"!Anfangssaldo", std::nullopt, "", false},
                      DirektivenFall{"!anfangssaldo 500", std::nullopt, "", false},
                      DirektivenFall{" !Anfangssaldo 500", std::nullopt, "", false},
                      DirektivenFall{"!Favoritenspiel ja", std::nullopt, "", false},
                      DirektivenFall{"!Favoritenspiel an ", std::nullopt, "", false},
                      DirektivenFall{"!2/3 Gesetz  an", std::nullopt, "", false},
                      DirektivenFall{"!2/3Gesetz an", std::nullopt, "", false},
                      DirektivenFall{"!", std::nullopt, "", false},
                      DirektivenFall{"17", std::nullopt, "", false}));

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

// Neither this program nor the tool calls setlocale: both run under the "C"
// locale, where wcwidth alone knows no character beyond ASCII.
TEST_P(Spaltenbreiten, WieDasTerminalSieZeigt)
{
    EXPECT_EQ(Spaltenbreite(GetParam().zeichen), GetParam().spalten);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Spaltenbreiten,
    ::testing::Values(Breitenfall{U'a', 1}, Breitenfall{U'ü', 1},
                      Breitenfall{U'漢', 2},          // CJK ideograph
                      Breitenfall{U'\U0001F680', 2},  // rocket, an emoji
                      Breitenfall{U'\u0A3C', 0}));    // Gurmukhi nukta, a combining mark

}  // namespace
