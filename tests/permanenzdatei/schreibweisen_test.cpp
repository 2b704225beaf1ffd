// How permanence files are spelled: the directives, which format a file is
// in, and the names of the session files the simulator writes.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "permanenzdatei/direktive.h"
#include "permanenzdatei/permanenzablage.h"
#include "permanenzdatei/permanenzformat.h"

namespace {

using tarvello::permanenzdatei::Direktive;
using tarvello::permanenzdatei::FormatErkennen;
using tarvello::permanenzdatei::Permanenzablage;
using tarvello::permanenzdatei::Permanenzformat;

// One line and what Erkennen has to make of it. An art of nullopt marks a line that is no
// directive; text and an are then not compared.
struct DirektivenFall {
    std::string zeile;
    std::optional<Direktive::Art> art;
    // What follows the keyword and its one blank, kept as typed; empty for the two switches.
    std::string text;
    bool an;
};

class DirektivenSchreibweise : public ::testing::TestWithParam<DirektivenFall> {};

TEST_P(DirektivenSchreibweise, NurGenauSoGeschrieben)
{
    const DirektivenFall& fall = GetParam();
    const auto direktive = Direktive::Erkennen(fall.zeile);
    // Ends the case on a mismatch, since the checks below dereference both optionals; past the
    // return both hold a value.
    ASSERT_EQ(direktive.has_value(), fall.art.has_value());
    if (!direktive) return;
    EXPECT_EQ(direktive->Was, *fall.art);
    EXPECT_EQ(direktive->Text, fall.text);
    EXPECT_EQ(direktive->An, fall.an);
}

using Art = Direktive::Art;
// The blank after !Anfangssaldo belongs to the keyword: with it and nothing more the line is a
// directive with an empty text, without it none. Of the three blanks before the 7 two stay in the
// text, as does the one behind it. The switches have to match to the last character.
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

struct Formatfall {
    std::string text;
    Permanenzformat format;
};

class FormatErkennung : public ::testing::TestWithParam<Formatfall> {};

// One line with two numbers anywhere makes a list; headers, comments and
// directives do not count.
TEST_P(FormatErkennung, ZweiZahlenInEinerZeileSindEineListe)
{
    // The text goes into the message because Formatfall has no PrintTo to name the failing case.
    EXPECT_EQ(FormatErkennen(GetParam().text), GetParam().format) << GetParam().text;
}

constexpr auto Getippt = Permanenzformat::Getippt;
constexpr auto Liste = Permanenzformat::Liste;
// The comment sign cuts its line, so 7 # 8 has one number, while the word in 7 x 8 is passed over
// and leaves two. 12.5 does not count as a number, which leaves 12.5 3 with one.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FormatErkennung,
    ::testing::Values(Formatfall{"", Getippt}, Formatfall{"7\n12\n0\n", Getippt},
                      Formatfall{"7\r\n12\r\n", Getippt}, Formatfall{"22,35,20\n", Liste},
                      Formatfall{"1;2", Liste}, Formatfall{"1\t2\n", Liste}, Formatfall{"00 7", Liste},
                      Formatfall{"7\n8\n9 10\n", Liste},                   // a later line
                      Formatfall{"\xEF\xBB\xBF" "1,2\n", Liste},           // behind a byte order mark
                      Formatfall{"Permanenz Tisch 3\n7\n", Getippt},       // a header with one number
                      Formatfall{"# 100000 Coups, Saat 1\n7\n", Getippt},  // a comment
                      Formatfall{"7 # 8\n", Getippt},
                      Formatfall{"!Anfangssaldo 500\n!2/3 Gesetz an\n7\n", Getippt},
                      Formatfall{"12.5 3\n", Getippt}, Formatfall{"x 7\n", Getippt},
                      Formatfall{"7 x 8\n", Liste}));

// Six digits are the least width, not a limit: 1 is padded to 000001, 1000000 keeps its seven.
// From there on the names no longer sort as text in the order of their numbers, since
// sitzung-1000000 comes before sitzung-999999.
TEST(Permanenzablage, DateinamenHabenSechsStellenOderMehr)
{
    EXPECT_EQ(Permanenzablage::Dateiname(1), "sitzung-000001.txt");
    EXPECT_EQ(Permanenzablage::Dateiname(999999), "sitzung-999999.txt");
    EXPECT_EQ(Permanenzablage::Dateiname(1000000), "sitzung-1000000.txt");
    // This number does not fit in 32 bits, so the parameter has to be wider.
    EXPECT_EQ(Permanenzablage::Dateiname(1'000'000'000'000), "sitzung-1000000000000.txt");
}

}  // namespace
