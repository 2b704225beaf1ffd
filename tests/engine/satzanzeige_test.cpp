/*
 * Checks the step that turns the betting signals into a list of numbers and marks them on the
 * board. The signals for seven, six and five numbers are looked at in that order, and the first
 * that equals 1 decides how many of the newest numbers are listed. Each case fills the history,
 * sets the signals, runs that one step and compares the seven rows and the marks.
 */
#include "games/satzanzeige.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "core/spiel.h"
#include "testspiel.h"

namespace tarvello {
namespace {

using Zeilen = std::array<std::string, 7>;

struct Anzeigefall {
    const char* name;
    int signal7, signal6, signal5;
    // Newest first, and the rows keep this order, while the expected marks are in ascending order.
    std::vector<std::int32_t> neuesteZuerst;
    Zeilen zeilen;
    std::vector<int> marken;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; failures then show the case name.
void PrintTo(const Anzeigefall& fall, std::ostream* os)
{
    *os << fall.name;
}

class Satzanzeige : public ::testing::TestWithParam<Anzeigefall> {};

TEST_P(Satzanzeige, SchreibtDieSatzlisteUndMarkiertIhreZahlen)
{
    const Anzeigefall& fall = GetParam();
    Spiel spiel;
    test::SetzePermanenz(spiel, fall.neuesteZuerst);
    spiel.Stand.Satzsignal7 = fall.signal7;
    spiel.Stand.Satzsignal6 = fall.signal6;
    spiel.Stand.Satzsignal5 = fall.signal5;

    test::Einzeln(Button6Click, spiel);

    Zeilen texte;
    for (std::size_t zeile = 0; zeile < texte.size(); ++zeile) texte[zeile] = spiel.Anzeige.Satzanzeige[zeile].Text();
    EXPECT_EQ(texte, fall.zeilen);
    EXPECT_EQ(test::Markiert(spiel), fall.marken);
}

// A number that cannot be shown keeps its row: 40 gives "--" and the next number stays in row two
// instead of moving up. A -3 is written but marks no field, and a signal of 2 counts as off.
INSTANTIATE_TEST_SUITE_P(
    Signale, Satzanzeige,
    ::testing::Values(
        Anzeigefall{"SiebenZahlen", 1, 1, 1, {12, 5, 30, 0, 7, 22, 36},
                    {"12", "5", "30", "0", "7", "22", "36"}, {0, 5, 7, 12, 22, 30, 36}},
        Anzeigefall{"SechsZahlen", 0, 1, 1, {1, 2, 3, 4, 5, 6, 7},
                    {"1", "2", "3", "4", "5", "6", "--"}, {1, 2, 3, 4, 5, 6}},
        Anzeigefall{"FuenfZahlen", 0, 0, 1, {1, 2, 3, 4, 5, 6, 7},
                    {"1", "2", "3", "4", "5", "--", "--"}, {1, 2, 3, 4, 5}},
        Anzeigefall{"KeinSignal", 0, 0, 0, {1, 2, 3, 4, 5, 6, 7},
                    {"--", "--", "--", "--", "--", "--", "--"}, {}},
        Anzeigefall{"SignalUngleichEinsIstAus", 2, 2, 2, {1, 2, 3, 4, 5, 6, 7},
                    {"--", "--", "--", "--", "--", "--", "--"}, {}},
        Anzeigefall{"NeuesteUeberDemKesselLaesstIhreZeile", 1, 1, 1, {40, 1, 2, 3, 4, 5, 6},
                    {"--", "1", "2", "3", "4", "5", "6"}, {1, 2, 3, 4, 5, 6}},
        Anzeigefall{"NegativeZahlWirdGeschriebenMarkiertAberNichts", 0, 0, 1, {-3, 1, 2, 3, 4},
                    {"-3", "1", "2", "3", "4", "--", "--"}, {1, 2, 3, 4}},
        Anzeigefall{"LeererPlatzLaesstSeineZeile", 1, 1, 1, {1, 2, 3, 4, 5, 6},
                    {"1", "2", "3", "4", "5", "6", "--"}, {1, 2, 3, 4, 5, 6}}));

TEST(Satzanzeige, BehaeltDieSchonGezeigtenMarken)
{
    Spiel spiel;
    test::SetzePermanenz(spiel, {1, 2, 3, 4, 5});
    spiel.Stand.Satzsignal5 = 1;
    test::Markiere(spiel, {3, 17});

    test::Einzeln(Button6Click, spiel);

    // The step only adds marks: 17 stays though it is not in the list, and 3, marked before and
    // listed now, appears once.
    EXPECT_EQ(test::Markiert(spiel), (std::vector<int>{1, 2, 3, 4, 5, 17}));
}

}  // namespace
}  // namespace tarvello
