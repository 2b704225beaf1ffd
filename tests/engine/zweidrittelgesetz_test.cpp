/*
 * Checks when Button9Click sets the signals for the five, six and seven newest numbers. The
 * parameterised cases fill the history from slot 1 on, run this one handler and compare all three
 * signals. They expect 1 where the signal's numbers are filled and all different and the slot
 * behind them, the guard, is empty or holds yet another number.
 */
#include "games/zweidrittelgesetz.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "core/spiel.h"
#include "testspiel.h"

namespace tarvello {
namespace {

struct Signalfall {
    const char* name;
    std::vector<std::int32_t> neuesteZuerst;
    int signal5, signal6, signal7;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside Signalfall; a
// failing case then shows its name instead of raw bytes.
void PrintTo(const Signalfall& fall, std::ostream* os)
{
    *os << fall.name;
}

class Satzsignale : public ::testing::TestWithParam<Signalfall> {};

TEST_P(Satzsignale, VergleichtDieNeuestenZahlenUndDenWaechter)
{
    const Signalfall& fall = GetParam();
    Spiel spiel;
    test::SetzePermanenz(spiel, fall.neuesteZuerst);
    // Starting from 1, a handler that leaves a signal untouched fails the cases that expect 0.
    spiel.Stand.Satzsignal5 = spiel.Stand.Satzsignal6 = spiel.Stand.Satzsignal7 = 1;  // stale values

    test::Einzeln(Button9Click, spiel);

    EXPECT_EQ(spiel.Stand.Satzsignal5, fall.signal5);
    EXPECT_EQ(spiel.Stand.Satzsignal6, fall.signal6);
    EXPECT_EQ(spiel.Stand.Satzsignal7, fall.signal7);
}

// With 12 again in slot 8, five and six still signal, as their guards are 32 and 7, but seven does
// not.
INSTANTIATE_TEST_SUITE_P(
    Permanenzen, Satzsignale,
    ::testing::Values(
        Signalfall{"SechsVerschiedeneDerSiebtePlatzLeer", {12, 35, 3, 26, 0, 32}, 1, 1, 0},
        Signalfall{"WaechterWiederholtDieFuenfteZahl", {12, 35, 3, 26, 0, 0}, 0, 0, 0},
        Signalfall{"SiebenVerschiedeneWaechterLeer", {12, 35, 3, 26, 0, 32, 7}, 1, 1, 1},
        Signalfall{"WaechterDerSiebenWiederholtDieNeueste", {12, 35, 3, 26, 0, 32, 7, 12}, 1, 1, 0},
        Signalfall{"WaechterDerSechsWiederholtDieNeueste", {5, 6, 7, 8, 9, 10, 5}, 1, 0, 0},
        Signalfall{"NurFuenfVerschiedene", {1, 2, 3, 4, 5}, 1, 0, 0},
        Signalfall{"VierZahlen", {1, 2, 3, 4}, 0, 0, 0},
        Signalfall{"WiederholungUnterDenFuenfNeuesten", {1, 2, 1, 4, 5, 6, 7, 8}, 0, 0, 0},
        Signalfall{"NeuesteAlsZweiteWiederholt", {9, 9, 1, 2, 3, 4, 5, 6}, 0, 0, 0},
        Signalfall{"WertAusserhalbDesKesselsZaehltAlsZahl", {40, 1, 2, 3, 4}, 1, 0, 0},
        Signalfall{"NegativeWerteZaehlenAlsZahlen", {-1, -2, 1, 2, 3}, 1, 0, 0},
        Signalfall{"GetipptesLeerIstLeer", {1, 2, Leer, 4, 5, 6, 7, 8}, 0, 0, 0}));

// Slots that hold nothing must not count as numbers.
TEST(Satzsignale, LeerePermanenzGibtKeinSignal)
{
    Spiel spiel;
    spiel.Stand.Permanenz.Leeren();
    test::Einzeln(Button9Click, spiel);
    EXPECT_EQ(spiel.Stand.Satzsignal5 + spiel.Stand.Satzsignal6 + spiel.Stand.Satzsignal7, 0);
}

}  // namespace
}  // namespace tarvello
