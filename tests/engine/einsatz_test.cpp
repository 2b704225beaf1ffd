/*
 * Button7Click turns the marks on the board into the bet of the coup: it counts them into
 * EinsatzCoup and Label32 and copies them into Satzzahlen. Slot n of that snapshot holds n for a
 * marked number and Leer otherwise, which is what HaeltSich(n) tells apart.
 */
#include "bankroll/einsatz.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "coup/schritte.h"
#include "core/spiel.h"
#include "testspiel.h"

namespace tarvello {
namespace {

struct Einsatzfall {
    std::vector<int> marken;
    std::int32_t einsatz;
};

class Einsatz : public ::testing::TestWithParam<Einsatzfall> {};

TEST_P(Einsatz, ZaehltDieMarkenUndMerktSie)
{
    Spiel spiel;
    for (int zahl : GetParam().marken) spiel.Anzeige.Feldmarken.Setzen(zahl);

    test::Einzeln(Button7Click, spiel);

    EXPECT_EQ(spiel.Stand.EinsatzCoup, GetParam().einsatz);
    EXPECT_EQ(spiel.Anzeige.Label32.Text(), std::to_string(GetParam().einsatz));
    for (int zahl = 0; zahl < AnzahlZahlen; ++zahl) {
        EXPECT_EQ(spiel.Stand.Satzzahlen[zahl], spiel.Anzeige.Feldmarken[zahl] ? zahl : Leer) << zahl;
        EXPECT_EQ(spiel.Stand.Satzzahlen.HaeltSich(zahl), spiel.Anzeige.Feldmarken[zahl]) << zahl;
    }
}

// A fresh snapshot is filled with 0 instead of Leer, so slot 0 already holds its own number and
// would pass for a bet on zero.
TEST(Einsatz, VorDemErstenSchnappschussHaeltNurDieNullSich)
{
    const Spiel spiel;
    for (int zahl = 0; zahl < AnzahlZahlen; ++zahl) {
        EXPECT_EQ(spiel.Stand.Satzzahlen[zahl], 0) << zahl;
        EXPECT_EQ(spiel.Stand.Satzzahlen.HaeltSich(zahl), zahl == 0) << zahl;
    }
}

std::vector<int> AlleZahlen()
{
    std::vector<int> zahlen;
    for (int zahl = 0; zahl < AnzahlZahlen; ++zahl) zahlen.push_back(zahl);
    return zahlen;
}

// The empty board, the ends 0 and 36 alone, a mix, and the full board with 37 pieces.
INSTANTIATE_TEST_SUITE_P(Bretter, Einsatz,
                         ::testing::Values(Einsatzfall{{}, 0}, Einsatzfall{{0}, 1}, Einsatzfall{{36}, 1},
                                           Einsatzfall{{0, 5, 7, 12, 22, 30, 36}, 7},
                                           Einsatzfall{AlleZahlen(), 37}));

TEST(Einsatz, DerSchnappschussUeberdauertDasBrett)
{
    Spiel spiel;
    test::Markiere(spiel, {3, 17});
    test::Einzeln(Button7Click, spiel);
    test::Einzeln(Button14Click, spiel);
    // Copied after the first two steps, so the comparison shows that Button13Click alone leaves
    // Stand as it was.
    const Spielstand vorher = spiel.Stand;

    test::Einzeln(Button13Click, spiel);  // the next run hides the board first

    EXPECT_EQ(spiel.Stand, vorher);
    EXPECT_EQ(spiel.Stand.Satzzahlen[17], 17);
    EXPECT_EQ(spiel.Stand.EinsatzCoup, 2);
}

}  // namespace
}  // namespace tarvello
