// The map of settings in the library: an axis's values, the cell of the
// options' own settings, the pairing against a reference cell that is not
// the first, the second look's seed, and a map's part read back.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rahmen/werkzeugfehler.h"
#include "simulation/raster.h"
#include "simulation/teilergebnis.h"
#include "simulation/vergleich.h"

namespace {

using namespace tarvello::simulation;

TEST(SimulationRasterachse, WerteBisHoechstensZumEnde)
{
    const Rasterachse achse = Rasterachse::Lesen("anfangssaldo=-50..55/25");
    ASSERT_EQ(achse.Anzahl(), 5u);
    EXPECT_EQ(achse.Wert(0), -50);
    EXPECT_EQ(achse.Wert(4), 50);
    EXPECT_EQ(Rasterachse::Lesen(achse.Text()), achse);
    EXPECT_EQ(Rasterachse::Lesen("sitzungsgewinn=7..7/3").Anzahl(), 1u);
    EXPECT_EQ(Rasterachse::Lesen("maxverlust=1..400/1").Anzahl(), 400u);
    EXPECT_THROW(Rasterachse::Lesen("maxverlust=1..401/1"), tarvello::rahmen::Werkzeugfehler);
    EXPECT_THROW(Rasterachse::Lesen("maxverlust=1..20/1/2"), tarvello::rahmen::Werkzeugfehler);
    EXPECT_THROW(Rasterachse::Lesen("maxverlust=1...20/1"), tarvello::rahmen::Werkzeugfehler);
}

TEST(SimulationRaster, ZellenDieErsteAchseAussen)
{
    const std::vector<Rasterachse> achsen = {Rasterachse::Lesen("maxverlust=50..70/10"),
                                             Rasterachse::Lesen("sitzungsgewinn=5..10/5")};
    const std::vector<Variante> zellen = Rastervarianten(achsen);
    ASSERT_EQ(zellen.size(), 6u);
    EXPECT_EQ(zellen[0].Text(), "maxverlust=50 sitzungsgewinn=5");
    EXPECT_EQ(zellen[1].Text(), "maxverlust=50 sitzungsgewinn=10");
    EXPECT_EQ(zellen[5].Text(), "maxverlust=70 sitzungsgewinn=10");
}

TEST(SimulationRaster, ZelleDerOptionen)
{
    const std::vector<Rasterachse> achsen = {Rasterachse::Lesen("maxverlust=50..150/50"),
                                             Rasterachse::Lesen("sitzungsgewinn=5..10/5")};
    Simulationsauftrag auftrag;
    // No max-loss option plays the game's own 100, but no win stop is no cell.
    EXPECT_EQ(Optionenzelle(auftrag, achsen), std::nullopt);
    auftrag.Stopps.Gewinn = 10;
    EXPECT_EQ(Optionenzelle(auftrag, achsen), std::optional<std::size_t>(3));
    auftrag.MaxVerlust = " 150";
    EXPECT_EQ(Optionenzelle(auftrag, achsen), std::optional<std::size_t>(5));
    auftrag.MaxVerlust = "125";  // between two values
    EXPECT_EQ(Optionenzelle(auftrag, achsen), std::nullopt);
    // The start balance without its dialog is the game's 1000.
    EXPECT_EQ(Optionenzelle(auftrag, std::vector{Rasterachse::Lesen("anfangssaldo=0..2000/500")}),
              std::optional<std::size_t>(2));
}

// A reference in the middle of the map is paired as a comparison of the two
// pairs it: the same integer totals, the same figures.
TEST(SimulationRaster, ReferenzInDerMitteWieEinVergleichDerBeiden)
{
    Simulationsauftrag auftrag;
    auftrag.Seed = 99;
    auftrag.Sitzungen = 60;
    auftrag.Coups = 200;
    auftrag.Threads = 2;
    auftrag.MaxVerlust = "60";
    const std::vector<Rasterachse> achsen = {Rasterachse::Lesen("maxverlust=20..100/40")};
    const Rasterergebnis raster = Rastern(auftrag, achsen);
    ASSERT_EQ(raster.Referenz, 1u);
    EXPECT_TRUE(raster.ReferenzAusOptionen);
    EXPECT_FALSE(raster.Zellen[1].Differenz);
    for (const std::size_t z : {0u, 2u}) {
        const std::vector<Variante> varianten = {Variante::Lesen("v", "maxverlust=60"), raster.Zellen[z].Einstellungen};
        const Vergleichsergebnis vergleich = Vergleichen(auftrag, varianten);
        const Paardifferenz& erwartet = vergleich.Differenzen.front();
        const Paardifferenz& d = *raster.Zellen[z].Differenz;
        EXPECT_EQ(d.ErgebnisMittel, erwartet.ErgebnisMittel) << z;
        EXPECT_EQ(d.ErgebnisFehler, erwartet.ErgebnisFehler) << z;
        EXPECT_EQ(d.ErwartetMittel, erwartet.ErwartetMittel) << z;
        EXPECT_EQ(d.ErwartetFehler, erwartet.ErwartetFehler) << z;
        EXPECT_EQ(d.Besser, erwartet.Besser) << z;
        EXPECT_EQ(raster.Zellen[z].Ergebnis.Zahlen.MittleresErgebnis,
                  vergleich.Varianten[1].Ergebnis.Zahlen.MittleresErgebnis);
    }
    ASSERT_TRUE(raster.Blick);
    EXPECT_EQ(raster.Blick->Seed, ZweiterSeed(99));
    EXPECT_NE(ZweiterSeed(99), 99u);
    EXPECT_NE(ZweiterSeed(99), ZweiterSeed(100));
}

TEST(SimulationRaster, TeilGelesenWieGeschrieben)
{
    Simulationsauftrag auftrag;
    auftrag.Seed = 5;
    auftrag.Sitzungen = 20;
    auftrag.Coups = 100;
    auftrag.Teil = 2;
    auftrag.Teile = 2;
    const std::vector<Rasterachse> achsen = {Rasterachse::Lesen("sitzungsverlust=20..60/20"),
                                             Rasterachse::Lesen("anfangssaldo=100..200/100")};
    const Teilergebnis teil = Teilergebnis::Spielen(auftrag, {}, achsen);
    ASSERT_EQ(teil.Rasterdaten.Zellen.size(), 6u);
    ASSERT_EQ(teil.Rasterdaten.Paare.size(), 5u);
    const Teilergebnis gelesen = Teilergebnis::Lesen(teil.Text(), "t");
    EXPECT_EQ(gelesen.Raster, achsen);
    EXPECT_EQ(gelesen.Text(), teil.Text());
}

}  // namespace
