/*
 * Button27Click looks at slots 1 to 24 of the Permanenz and marks the numbers that fell there
 * exactly twice; one or three hits give no mark. The cases fill the slots, run that one step and
 * read the board back. The counters in Zwillingszaehler have to be zero again afterwards.
 */
#include "games/favoritenspiel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

#include "core/spiel.h"
#include "testspiel.h"

namespace tarvello {
namespace {

struct Favoritenfall {
    const char* name;
    std::vector<std::int32_t> neuesteZuerst;  // slot 1 onwards
    std::vector<int> marken;
};

void PrintTo(const Favoritenfall& fall, std::ostream* os)
{
    *os << fall.name;
}

class Favoritenspiel : public ::testing::TestWithParam<Favoritenfall> {};

TEST_P(Favoritenspiel, MarkiertDieZahlenDieUnterDen24NeuestenGenauZweimalFielen)
{
    const Favoritenfall& fall = GetParam();
    Spiel spiel;
    test::SetzePermanenz(spiel, fall.neuesteZuerst);

    test::Einzeln(Button27Click, spiel);

    EXPECT_EQ(test::Markiert(spiel), fall.marken);
    const auto& zaehler = spiel.Stand.Zwillingszaehler;
    EXPECT_TRUE(std::all_of(zaehler.begin(), zaehler.end(), [](std::int32_t z) { return z == 0; }));
}

// 24 spins of which number n fell at the given slots (1-based) and the rest
// are different numbers that fell once.
std::vector<std::int32_t> Fenster(std::int32_t zahl, std::vector<int> slots, int laenge)
{
    std::vector<std::int32_t> spins;
    std::int32_t naechste = 0;
    for (int slot = 1; slot <= laenge; ++slot) {
        if (std::find(slots.begin(), slots.end(), slot) != slots.end()) {
            spins.push_back(zahl);
            continue;
        }
        // The filler numbers count up from 0 and skip `zahl`, so that none of them falls twice and
        // earns a mark.
        if (naechste == zahl) ++naechste;
        spins.push_back(naechste++);
    }
    return spins;
}

// The two edge cases use 25 spins. With 30 in slots 1, 24 and 25 two hits fall in the window and
// it is marked; reading slot 25 would make three. With 30 in slots 2 and 25 only one hit counts.
INSTANTIATE_TEST_SUITE_P(
    Permanenzfenster, Favoritenspiel,
    ::testing::Values(
        Favoritenfall{"ZweimalJaDreimalNein", {17, 4, 17, 9, 4, 4}, {17}},
        Favoritenfall{"NurEineZahl", {5}, {}},
        Favoritenfall{"LeerePermanenz", {}, {}},
        Favoritenfall{"NullZweimal", {0, 3, 0}, {0}},
        Favoritenfall{"DasFensterEndetAufPlatz24", Fenster(30, {1, 24, 25}, 25), {30}},
        Favoritenfall{"PlatzFuenfundzwanzigZaehltNicht", Fenster(30, {2, 25}, 25), {}},
        Favoritenfall{"WerteAusserhalbDesKesselsZaehlenFuerKeineZahl", {40, 40, -1, -1, Leer, Leer}, {}},
        Favoritenfall{"BisZuZwoelfZwillinge", {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12},
                      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}));

// Slot 0 repeats the newest spin of slot 1. Counting it as well would give 8 three hits and no
// mark; 33 was marked beforehand and stays.
TEST(Favoritenspiel, ZaehltDenNeuestenCoupEinmalUndBehaeltGezeigteMarken)
{
    Spiel spiel;
    test::SetzePermanenz(spiel, {8, 1, 2, 8});  // 8 in slots 0, 1 and 4
    test::Markiere(spiel, {33});

    test::Einzeln(Button27Click, spiel);

    EXPECT_EQ(test::Markiert(spiel), (std::vector<int>{8, 33}));
}

}  // namespace
}  // namespace tarvello
