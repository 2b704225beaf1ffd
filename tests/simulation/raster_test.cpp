// The map of settings in the library: an axis's values, the cell of the
// options' own settings, the pairing against a reference cell that is not
// the first, the second look's seed, a map's part read back, and one at
// the limits.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "rahmen/werkzeugfehler.h"
#include "simulation/paarsummen.h"
#include "simulation/raster.h"
#include "simulation/teilergebnis.h"
#include "simulation/teilformat.h"
#include "simulation/teilgrenzen.h"
#include "simulation/teilzusammenfuehrung.h"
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

// A cell's sessions: each its stake, its win and whether it was ruined.
struct Testsitzung {
    std::int64_t einsatz, gewinn;
    bool ruiniert = false;
};

Sitzungsbilanz Bilanz(const Testsitzung& t)
{
    Sitzungsbilanz b;
    b.Anfangssaldo = 1000;
    b.Einsatz = t.einsatz;
    b.Gewinn = t.gewinn;
    b.Endsaldo = static_cast<std::int32_t>(1000 + t.gewinn - t.einsatz);
    b.Ruiniert = t.ruiniert;
    b.Coups = 10;
    return b;
}

// The totals of a map of three cells (maxverlust=10..30/10, the reference
// the middle one) from given sessions, as RasterSpielen would count them.
Rastersummen Summen(const std::vector<std::vector<Testsitzung>>& zellen, std::size_t referenz)
{
    Rastersummen summen;
    summen.Zellen.resize(zellen.size());
    for (std::size_t z = 0; z < zellen.size(); ++z)
        for (const Testsitzung& t : zellen[z]) summen.Zellen[z].Zaehlen(Bilanz(t));
    for (std::size_t z = 0; z < zellen.size(); ++z) {
        if (z == referenz) continue;
        Paarsummen paar;
        for (std::size_t i = 0; i < zellen[z].size(); ++i) paar.Zaehlen(Bilanz(zellen[z][i]), Bilanz(zellen[referenz][i]));
        summen.Paare.push_back(paar);
    }
    return summen;
}

struct Wahlfall {
    const char* name;
    std::vector<std::vector<Testsitzung>> zellen;
    std::size_t beste, imPlus, seltenstRuiniert;
};

void PrintTo(const Wahlfall& fall, std::ostream* aus)
{
    *aus << fall.name;
}

class SimulationRasterWahl : public testing::TestWithParam<Wahlfall> {};

// The best cell by the integer stake totals, the reference on a tie; the
// cells most often ahead and least often ruined by their counts, the same.
TEST_P(SimulationRasterWahl, BesteNachEinsatzBeiGleichstandDieReferenz)
{
    Simulationsauftrag auftrag;
    auftrag.MaxVerlust = "20";
    const std::vector<Rasterachse> achsen = {Rasterachse::Lesen("maxverlust=10..30/10")};
    const Rasterergebnis raster = RasterAuswerten(auftrag, achsen, Summen(GetParam().zellen, 1));
    ASSERT_EQ(raster.Referenz, 1u);
    EXPECT_EQ(raster.Beste, GetParam().beste);
    EXPECT_EQ(raster.MeistImPlus, GetParam().imPlus);
    EXPECT_EQ(raster.SeltenstRuiniert, GetParam().seltenstRuiniert);
}

const std::vector<Testsitzung> Gleich = {{100, 90}, {120, 150, true}, {80, 60}, {100, 99}};

INSTANTIATE_TEST_SUITE_P(
    Faelle, SimulationRasterWahl,
    testing::Values(
        // Cell 1 measures best (+50 a session) but stakes most; cell 3
        // measures worst and stakes least: it is the best by expectation.
        Wahlfall{"besser erwartet, schlechter gemessen",
                 {{{400, 450}, {400, 450, true}, {400, 450}, {400, 450}},
                  {{200, 190}, {200, 190}, {200, 190}, {200, 190}},
                  {{50, 10}, {50, 10}, {50, 10}, {50, 60}}},
                 2, 0, 1},
        // Cell 1 stakes as little as the reference and measures better: a tie, the reference.
        Wahlfall{"Gleichstand mit der Referenz",
                 {{{100, 190}, {100, 190}, {100, 40}, {100, 40}},
                  {{150, 40}, {50, 40}, {100, 40}, {100, 40, true}},
                  {{150, 40}, {150, 40}, {150, 40}, {150, 40}}},
                 1, 0, 0},
        Wahlfall{"alle Zellen gleich", {Gleich, Gleich, Gleich}, 1, 1, 1},
        // Two cells below the reference's stake, equal: the first of them.
        Wahlfall{"Gleichstand ohne die Referenz",
                 {{{60, 0}, {60, 0}}, {{90, 0}, {90, 0}}, {{50, 200}, {70, 200}}}, 0, 2, 1}),
    [](const testing::TestParamInfo<Wahlfall>& fall) { return "Fall" + std::to_string(fall.index); });

// The paired tests on given sessions: only the expected difference is
// marked, from 30 sessions on, and a stake difference the same in every
// session is "in jeder Sitzung gleich" with an infinite z, never a mark.
TEST(SimulationRaster, MarkenNurAufDemErwartetenAbDreissigSitzungen)
{
    for (const std::size_t n : {2u, 29u, 30u, 1000u}) {
        std::vector<Testsitzung> referenz, streuend, gleich;
        for (std::size_t i = 0; i < n; ++i) {
            const std::int64_t s = 100 + static_cast<std::int64_t>(i % 7) * 10;
            referenz.push_back({s, s - 10 + static_cast<std::int64_t>(i % 3) * 40});
            // Stakes 200 more, spread by i % 2; wins far above the reference's.
            streuend.push_back({s + 200 + static_cast<std::int64_t>(i % 2) * 20, s + 5000});
            gleich.push_back({s + 37, s - 10 + static_cast<std::int64_t>(i % 5) * 30});
        }
        Simulationsauftrag auftrag;
        auftrag.MaxVerlust = "20";
        const std::vector<Rasterachse> achsen = {Rasterachse::Lesen("maxverlust=10..30/10")};
        const Rasterergebnis raster = RasterAuswerten(auftrag, achsen, Summen({streuend, referenz, gleich}, 1));
        const Paardifferenz& a = *raster.Zellen[0].Differenz;
        const Paardifferenz& g = *raster.Zellen[2].Differenz;
        const bool markiert = n >= WenigstensSitzungenFuerMarken;
        EXPECT_EQ(a.Erwartungstest.Markiert, markiert) << n;
        EXPECT_EQ(a.Erwartungstest.Lage, Zlage::Endlich) << n;
        EXPECT_FALSE(a.Ergebnistest.Markiert) << n;  // z far above any threshold, yet a check
        EXPECT_GT(std::abs(a.Ergebnistest.Z.value()), 10) << n;
        EXPECT_FALSE(a.Ertragstest.Markiert) << n;
        EXPECT_EQ(g.ErwartetMittel, -1) << n;
        EXPECT_EQ(g.ErwartetFehler, 0.0) << n;
        EXPECT_EQ(g.Erwartungstest.Lage, Zlage::Unendlich) << n;
        EXPECT_FALSE(g.Erwartungstest.Markiert) << n;
        EXPECT_EQ(g.Erwartungstest.JedeSitzungGleich, markiert) << n;
        // The luck of the hits: measured minus expected, here exact.
        EXPECT_DOUBLE_EQ(g.Trefferglueck, g.ErgebnisMittel - g.ErwartetMittel) << n;
    }
}

// Nothing staked is an expected result of 0, not of -0.
TEST(SimulationRaster, NichtsGesetztIstNullNichtMinusNull)
{
    Simulationsauftrag auftrag;
    auftrag.MaxVerlust = "20";
    const std::vector<Testsitzung> ohne = {{0, 0}, {0, 0}, {0, 0}};
    const std::vector<Rasterachse> achsen = {Rasterachse::Lesen("maxverlust=10..30/10")};
    const Rasterergebnis raster = RasterAuswerten(auftrag, achsen, Summen({ohne, ohne, ohne}, 1));
    EXPECT_FALSE(std::signbit(raster.Zellen[1].Ergebnis.Zahlen.ErwartetesErgebnis));
    EXPECT_FALSE(std::signbit(raster.Zellen[0].Differenz->ErwartetMittel));
    EXPECT_FALSE(std::signbit(raster.Zellen[0].Differenz->Trefferglueck));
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

// A map's cells count no sessions per final balance: what a cell keeps
// does not grow with its sessions.
TEST(SimulationRaster, ZellenBehaltenKeineEndsalden)
{
    Simulationsauftrag auftrag;
    auftrag.Seed = 3;
    auftrag.Sitzungen = 50;
    auftrag.Coups = 200;
    const std::vector<Rasterachse> achsen = {Rasterachse::Lesen("maxverlust=20..60/20")};
    const Rastersummen summen = RasterSpielen(auftrag, achsen);
    for (const Simulationssummen& zelle : summen.Zellen) {
        EXPECT_EQ(zelle.Sitzungen, 50u);
        EXPECT_TRUE(zelle.Endsalden.empty());
    }
}

// A map's part at the limits the options allow, which no machine could
// play: the most cells, a trillion sessions of ten million coups in one
// part, every total as large as such sessions can make it. Made up, it is
// written within the bound the merge reads and below the bound checked
// before a map plays, read back as written, and merged.
TEST(SimulationRaster, TeilAnDenGrenzenWirdGelesenUndZusammengefuehrt)
{
    Simulationsauftrag auftrag;
    auftrag.Seed = UINT64_MAX;
    auftrag.Sitzungen = HoechstensSitzungen;
    auftrag.Coups = HoechstensCoups;
    const std::vector<Rasterachse> achsen = {Rasterachse::Lesen("maxverlust=1..20/1"),
                                             Rasterachse::Lesen("sitzungsgewinn=1..20/1")};
    ASSERT_EQ(Rasterzellen(achsen), HoechstensRasterzellen);
    // Every session stakes on all 37 numbers in every coup and plays them all.
    const Int128 n = auftrag.Sitzungen, c = auftrag.Coups;
    Simulationssummen s;
    s.Sitzungen = auftrag.Sitzungen;
    s.Coups = static_cast<std::uint64_t>(n * c);
    s.Anfangssaldo = 1000;
    s.Einsatz = 37 * n * c;
    s.Gewinn = 36 * n * c;
    s.Ergebnis = -n * c;
    s.ErgebnisQuadrate = n * c * c;
    s.EinsatzQuadrate = n * 37 * c * 37 * c;
    s.EinsatzMalErgebnis = -n * 37 * c * c;
    s.Hinten = s.Ruiniert = auftrag.Sitzungen;
    s.SchlimmsterFall = static_cast<std::int64_t>(37 * c);
    s.TiefsterFall = n * 37 * c;
    s.Neustarts.Neustartgrenze = s.Neustarts.Verlustgrenze = s.Neustarts.Gewinnstop = s.Coups;
    s.EndsaldenZaehlen = false;
    Paarsummen p;
    p.Sitzungen = p.Gleich = auftrag.Sitzungen;
    p.ErgebnisMalErgebnis = n * c * c;
    p.ErgebnisMalEinsatz = p.EinsatzMalErgebnis = -n * 37 * c * c;
    p.EinsatzMalEinsatz = n * 37 * c * 37 * c;
    Teilergebnis teil;
    teil.Auftrag = auftrag;
    teil.Raster = achsen;
    teil.Rasterdaten.Zellen.assign(HoechstensRasterzellen, s);
    teil.Rasterdaten.Paare.assign(HoechstensRasterzellen - 1, p);

    const std::string text = teil.Text();
    EXPECT_LE(text.size(), GroessterRasterteil(auftrag, achsen));
    EXPECT_LT(GroessterRasterteil(auftrag, achsen), HoechstensTeilbytes);
    const Teilergebnis gelesen = Teilergebnis::Lesen(text, "t");
    EXPECT_EQ(gelesen.Text(), text);
    Simulationsauftrag ganz;
    const Rasterergebnis raster = RasterZusammenfuehren({{"t", gelesen}}, ganz);
    ASSERT_EQ(raster.Zellen.size(), HoechstensRasterzellen);
    EXPECT_EQ(raster.Zellen.back().Ergebnis.Zahlen.MittleresErgebnis, -static_cast<double>(HoechstensCoups));
}

}  // namespace
