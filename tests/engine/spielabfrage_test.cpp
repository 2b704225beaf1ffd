#include "games/spielabfrage.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/spiel.h"
#include "testspiel.h"

namespace tarvello {
namespace {

using test::GestartetesSpiel;
using test::Markiert;
using test::TippeAlle;

// Newest first 10, 15, 14, 13, 12, 11, 20, 10: the six newest are different
// and their guard too, while 10 fell twice among the 24 newest.
void TippeZwillingUnterDenNeuesten(Spiel& spiel)
{
    TippeAlle(spiel, {10, 20, 11, 12, 13, 14, 15, 10});
}

TEST(Spielabfrage, VoreinstellungSpieltNurDasZweiDrittelGesetz)
{
    Spiel spiel = GestartetesSpiel();
    TippeAlle(spiel, {4, 4, 9, 9});  // twins, but no five different numbers
    EXPECT_TRUE(Markiert(spiel).empty());
}

TEST(Spielabfrage, FavoritenspielAlleinMarkiertDieZwillinge)
{
    Spiel spiel = GestartetesSpiel();
    spiel.Auswahl = {.ZweiDrittelGesetz = false, .Favoritenspiel = true};
    TippeAlle(spiel, {4, 9, 4, 2});
    EXPECT_EQ(Markiert(spiel), (std::vector<int>{4}));
    EXPECT_EQ(spiel.Stand.EinsatzCoup, 1);
}

TEST(Spielabfrage, BeideSpieleMarkierenEineGemeinsameZahlEinmal)
{
    Spiel spiel = GestartetesSpiel();
    spiel.Auswahl = {.ZweiDrittelGesetz = true, .Favoritenspiel = true};
    TippeZwillingUnterDenNeuesten(spiel);

    EXPECT_EQ(spiel.Stand.Satzsignal6, 1);
    EXPECT_EQ(Markiert(spiel), (std::vector<int>{10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(spiel.Stand.EinsatzCoup, 6);
}

TEST(Spielabfrage, OhneSpielFolgtDieSatzanzeigeDenLetztenSignalen)
{
    Spiel spiel = GestartetesSpiel();
    spiel.Auswahl = {.ZweiDrittelGesetz = false, .Favoritenspiel = false};
    spiel.Stand.Satzsignal5 = 1;  // left by the last run of the two-thirds law

    const Spiel vorher = spiel;
    test::Einzeln(Button35Click, spiel);
    EXPECT_EQ(spiel, vorher);

    TippeAlle(spiel, {7});
    EXPECT_EQ(Markiert(spiel), (std::vector<int>{7}));
}

}  // namespace
}  // namespace tarvello
