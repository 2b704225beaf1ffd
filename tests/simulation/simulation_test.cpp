// The simulation as a window calls it, and the pieces of its statistics
// where a slip would go unseen in a report: percentiles of counted values,
// the fan chart's classes below zero and across threads, the Wilson
// interval, Holm's thresholds and marks, the progress and the cancel of a
// run.

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <vector>

#include "rahmen/abgebrochen.h"
#include "rahmen/werkzeugfehler.h"
#include "simulation/faecher.h"
#include "simulation/holm.h"
#include "simulation/simulation.h"
#include "simulation/simulationsplan.h"
#include "simulation/teilergebnis.h"
#include "simulation/teilzusammenfuehrung.h"
#include "simulation/vergleich.h"

namespace {

using namespace tarvello::simulation;

TEST(SimulationPerzentil, NaechsterRangUeberGezaehlteWerte)
{
    // 1 once, 2 twice, 7 once, -3 six times: ten values, sorted
    // -3 -3 -3 -3 -3 -3 1 2 2 7.
    const std::map<std::int32_t, std::uint64_t> anzahlen{{-3, 6}, {1, 1}, {2, 2}, {7, 1}};
    const std::vector<std::pair<unsigned, std::int32_t>> faelle = {
        {5, -3}, {60, -3}, {61, 1}, {70, 1}, {75, 2}, {90, 2}, {91, 7}, {95, 7}, {100, 7}};
    for (const auto& [prozent, wert] : faelle) EXPECT_EQ(Perzentil(anzahlen, prozent), wert) << prozent << " %";
}

// Balances per column, one session after the other.
void Zaehlen(Faecher& faecher, const std::vector<std::int32_t>& salden)
{
    for (const std::int32_t saldo : salden) {
        const std::vector<std::int32_t> spalte{saldo};
        const std::vector<std::int64_t> einsatz{10};
        faecher.Zaehlen(spalte, einsatz);
    }
}

TEST(SimulationFaecher, KlassenRundenAuchUnterNullAb)
{
    // Width 10: -1 lies in the class -10..-1, whose middle is -5.5; 0 and 9
    // lie in 0..9, middle 4.5.
    Faecher faecher(1, 10);
    Zaehlen(faecher, {-1, -1, 0, 9, 25});
    EXPECT_DOUBLE_EQ(faecher.Perzentil(0, 40), -5.5);
    EXPECT_DOUBLE_EQ(faecher.Perzentil(0, 41), 4.5);
    EXPECT_DOUBLE_EQ(faecher.Perzentil(0, 80), 4.5);
    EXPECT_DOUBLE_EQ(faecher.Perzentil(0, 100), 24.5);
    EXPECT_DOUBLE_EQ(faecher.MittlererEinsatz(0), 10);
}

TEST(SimulationFaecher, ThreadsZusammengezaehltWieEinerAllein)
{
    const std::vector<std::int32_t> erste{1000, 998, 1003, 870}, zweite{1200, -40, 999, 999, 1001};
    Faecher allein(1, 1), a(1, 1), b(1, 1);
    Zaehlen(allein, erste);
    Zaehlen(allein, zweite);
    Zaehlen(a, erste);
    Zaehlen(b, zweite);
    a.Dazu(b);
    ASSERT_EQ(a.Sitzungen(), 9u);
    for (const unsigned prozent : {5u, 25u, 50u, 75u, 95u, 100u})
        EXPECT_DOUBLE_EQ(a.Perzentil(0, prozent), allein.Perzentil(0, prozent)) << prozent << " %";
    // Width 1: the classes are the values themselves.
    EXPECT_DOUBLE_EQ(a.Perzentil(0, 5), -40);
    EXPECT_DOUBLE_EQ(a.Perzentil(0, 50), 999);
    EXPECT_DOUBLE_EQ(a.Perzentil(0, 95), 1200);
}

// The fan's columns come from histograms that the threads fill on their
// own; at the last coup, with classes one piece wide, they must give the
// report's exact percentiles of the final balance, and at coup 0 the start.
TEST(SimulationFaecher, LetzteSpalteIstDieVerteilungDerEndsalden)
{
    Simulationsauftrag auftrag;
    auftrag.Seed = 11;
    auftrag.Sitzungen = 500;
    auftrag.Coups = 300;
    auftrag.Threads = 2;
    auftrag.Anfangssaldo = "250";
    auftrag.Spiele.Favoritenspiel = true;
    auftrag.Faecherspalten = 7;
    ASSERT_EQ(Simulationsplan::Aus(auftrag, false).Spalten,
              (std::vector<std::uint32_t>{0, 42, 85, 128, 171, 214, 257, 300}));
    const Simulationsergebnis lauf = Simulieren(auftrag);
    ASSERT_TRUE(lauf.Faecher);
    const Faecherbild& bild = *lauf.Faecher;

    ASSERT_EQ(bild.Spalten.size(), 8u);
    EXPECT_EQ(bild.Anfangssaldo, 250);
    EXPECT_EQ(bild.Klassenbreite, 1);
    for (const double wert : bild.Spalten.front().Perzentile) EXPECT_EQ(wert, 250);
    EXPECT_EQ(bild.Spalten.front().Erwartung, 250);
    const TarvelloFaecherspalte& letzte = bild.Spalten.back();
    EXPECT_EQ(letzte.Coup, 300);
    for (std::size_t p = 0; p < Kennzahlen::Perzentilstufen.size(); ++p)
        EXPECT_EQ(letzte.Perzentile[p], Perzentil(lauf.Summen.Endsalden, Kennzahlen::Perzentilstufen[p]))
            << Kennzahlen::Perzentilstufen[p] << " %";
    EXPECT_DOUBLE_EQ(letzte.Erwartung, 250 - static_cast<double>(lauf.Summen.Einsatz) / 500 / 37);
    for (std::size_t i = 1; i < bild.Spalten.size(); ++i)
        EXPECT_LT(bild.Spalten[i].Erwartung, bild.Spalten[i - 1].Erwartung) << "the house takes its share at every column";
}

// A session stopped early keeps its balance, with no stake, to the last
// column: the last column is still the distribution of the final balances,
// and its mean stake the run's.
TEST(SimulationFaecher, GestoppteSitzungBehaeltIhrenSaldoBisZumLetztenCoup)
{
    Simulationsauftrag auftrag;
    auftrag.Seed = 12;
    auftrag.Sitzungen = 400;
    auftrag.Coups = 500;
    auftrag.Threads = 2;
    auftrag.Stopps = {30, 40};
    auftrag.Faecherspalten = 10;
    const Simulationsergebnis lauf = Simulieren(auftrag);
    ASSERT_TRUE(lauf.Faecher);
    ASSERT_LT(lauf.Summen.Coups, 400u * 500u) << "the stops should end sessions early";
    EXPECT_GT(lauf.Summen.Gewinnstopps, 0u);
    EXPECT_GT(lauf.Summen.Verluststopps, 0u);
    const TarvelloFaecherspalte& letzte = lauf.Faecher->Spalten.back();
    for (std::size_t p = 0; p < Kennzahlen::Perzentilstufen.size(); ++p)
        EXPECT_EQ(letzte.Perzentile[p], Perzentil(lauf.Summen.Endsalden, Kennzahlen::Perzentilstufen[p]));
    EXPECT_DOUBLE_EQ(letzte.Erwartung, 1000 - static_cast<double>(lauf.Summen.Einsatz) / 400 / 37);
}

TEST(SimulationFaecher, KlassenbreiteWaechstMitDerWurzelDerCoups)
{
    EXPECT_EQ(Klassenbreite(1), 1);
    EXPECT_EQ(Klassenbreite(4096), 1);
    EXPECT_EQ(Klassenbreite(4097), 2);
    EXPECT_EQ(Klassenbreite(10'000'000), 50);
}

// Parts whose fans lie far apart would need a merged fan of every class
// between them: counted first, and refused rather than allocated.
TEST(SimulationTeile, FaecherWeitAuseinanderWerdenNichtAngelegt)
{
    Simulationsauftrag auftrag;
    auftrag.Sitzungen = 4;
    auftrag.Coups = 20;
    auftrag.Seed = 1;
    auftrag.Teile = 2;
    std::vector<Teildatei> teile;
    for (std::uint32_t k = 1; k <= 2; ++k) {
        auftrag.Teil = k;
        teile.push_back({"t" + std::to_string(k), Teilergebnis::Spielen(auftrag, {})});
    }
    Faecher& zweiter = *teile[1].Teil.Faecherdaten;
    const std::size_t letzte = zweiter.Spalten() - 1;
    zweiter.Eintragen(letzte, std::int64_t{1} << 40, zweiter.Anzahlen(letzte), zweiter.Einsatz(letzte));
    Simulationsauftrag ganz;
    try {
        Zusammenfuehren(teile, ganz);
        ADD_FAILURE() << "merged";
    } catch (const tarvello::rahmen::Werkzeugfehler& fehler) {
        EXPECT_NE(std::string(fehler.what()).find("mehr als dieses Programm zusammenführt"), std::string::npos)
            << fehler.what();
    }
}

TEST(SimulationKennzahlen, WilsonIntervall)
{
    struct Fall {
        std::uint64_t treffer, anzahl;
        double unten, oben;
    };
    // Reference values of the Wilson score interval at 95 %.
    for (const Fall& fall : {Fall{0, 10, 0.0, 0.27753}, Fall{5, 10, 0.23659, 0.76341},
                             Fall{10, 10, 0.72247, 1.0}, Fall{1, 1000, 0.00017655, 0.0056426}}) {
        const Intervall intervall = Wilson(fall.treffer, fall.anzahl);
        EXPECT_NEAR(intervall.Unten, fall.unten, 5e-6) << fall.treffer << " von " << fall.anzahl;
        EXPECT_NEAR(intervall.Oben, fall.oben, 5e-6) << fall.treffer << " von " << fall.anzahl;
    }
}

// No hit, or every trial a hit: the bound is exactly 0 or 1, without the
// residue the arithmetic leaves (2.2e-19 for 0 of 1000).
TEST(SimulationKennzahlen, WilsonIntervallEndetGenauBeiNullUndEins)
{
    for (std::uint64_t anzahl = 1; anzahl <= 5000; ++anzahl) {
        ASSERT_EQ(Wilson(0, anzahl).Unten, 0.0) << anzahl;
        ASSERT_EQ(Wilson(anzahl, anzahl).Oben, 1.0) << anzahl;
    }
}

// P(|T| <= t) of Student's t with nu degrees of freedom, by the closed
// series for integer nu (Abramowitz and Stegun 26.7.3 and 26.7.4), and its
// quantile by halving: computed here without the library the thresholds use.
double StudentZweiseitig(double t, int nu)
{
    const double theta = std::atan(t / std::sqrt(static_cast<double>(nu)));
    const double c2 = std::cos(theta) * std::cos(theta);
    double glied = nu % 2 == 1 ? std::cos(theta) : 1.0, summe = nu % 2 == 1 ? (nu > 1 ? glied : 0.0) : glied;
    for (int k = nu % 2 == 1 ? 3 : 2; k <= nu - 2; k += 2) {
        glied *= c2 * (k - 1.0) / k;
        summe += glied;
    }
    if (nu % 2 == 0) return std::sin(theta) * summe;
    return 2 / std::acos(-1.0) * (theta + std::sin(theta) * summe);
}

double StudentQuantil(double zweiseitig, int nu)
{
    double unten = 0, oben = 100;
    for (int i = 0; i < 200; ++i) {
        const double mitte = (unten + oben) / 2;
        (1 - StudentZweiseitig(mitte, nu) > zweiseitig ? unten : oben) = mitte;
    }
    return (unten + oben) / 2;
}

// The thresholds a step of Holm's procedure uses for |z|: Student's t with
// n - 1 degrees of freedom at 1 - 0.05 / (2 k) for k tests left, to 12
// digits; none below 30 sessions; towards the normal quantile for many.
TEST(SimulationHolm, SchwellenSindDieQuantileVonStudentsT)
{
    EXPECT_NEAR(StudentQuantil(0.05, 29), 2.045229642, 1e-9);  // the printed tables' value
    for (const std::uint64_t sitzungen : {30u, 31u, 1000u})
        for (const std::size_t rest : {1u, 2u, 3u, 8u, 100u}) {
            const double erwartet = StudentQuantil(0.05 / static_cast<double>(rest), static_cast<int>(sitzungen - 1));
            EXPECT_NEAR(HolmSchwelle(rest, 1, sitzungen), erwartet, 2e-10) << rest << " bei " << sitzungen;
            EXPECT_EQ(HolmSchwelle(rest + 5, 6, sitzungen), HolmSchwelle(rest, 1, sitzungen)) << rest;
        }
    EXPECT_EQ(HolmSchwellen(3, 1000),
              (std::vector<double>{HolmSchwelle(3, 1, 1000), HolmSchwelle(2, 1, 1000), HolmSchwelle(1, 1, 1000)}));
    EXPECT_TRUE(HolmSchwellen(3, 29).empty());
    EXPECT_TRUE(HolmSchwellen(3, 2).empty());
    EXPECT_NEAR(HolmSchwelle(1, 1, 1'000'000'000), 1.95996398454, 1e-8);
}

struct Holmfall {
    const char* name;
    std::vector<std::optional<double>> z;
    std::vector<bool> marken;
    std::uint64_t sitzungen = 1'000'000;
};

void PrintTo(const Holmfall& fall, std::ostream* aus)
{
    *aus << fall.name;
}

class SimulationHolmMarken : public testing::TestWithParam<Holmfall> {};

TEST_P(SimulationHolmMarken, VomGroesstenBetragAbwaertsBisZumErstenDerBleibt)
{
    EXPECT_EQ(HolmMarken(GetParam().z, GetParam().sitzungen), GetParam().marken);
}

constexpr double Unendlich = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Faelle, SimulationHolmMarken,
    testing::Values(
        Holmfall{"alle über ihrer Stufe", {2.0, -3.0, 2.3}, {true, true, true}},
        // 2.2 misses 2.2414 at the second step: the third is not looked at, though above 1.96.
        Holmfall{"die zweite Stufe hält an", {3.0, 2.2, 2.1}, {true, false, false}},
        // Alone at 5 % each would be marked; together neither passes 2.2414.
        Holmfall{"zwei knapp über 1,96", {2.0, -2.0}, {false, false}},
        // Bonferroni's 2.2414 would mark only the first.
        Holmfall{"mehr als Bonferroni", {2.3, 2.0}, {true, true}},
        Holmfall{"ohne z gezählt, nie markiert", {std::nullopt, 2.5, 2.3}, {false, true, true}},
        Holmfall{"ohne Streuung", {-Unendlich, 0.5}, {true, false}},
        Holmfall{"ein Vergleich", {-1.97}, {true}}, Holmfall{"keiner", {}, {}},
        // Below 30 sessions nothing passes, however large.
        Holmfall{"2 Sitzungen", {50.0, -Unendlich}, {false, false}, 2},
        Holmfall{"29 Sitzungen", {50.0, 3.0}, {false, false}, 29},
        // t with 29 degrees of freedom asks 2.0452 where the normal asks 1.96.
        Holmfall{"30 Sitzungen, t statt normal", {3.0, -2.04}, {true, false}, 30},
        Holmfall{"30 Sitzungen, knapp über t", {2.05}, {true}, 30}),
    [](const testing::TestParamInfo<Holmfall>& fall) { return "Fall" + std::to_string(fall.index); });

TEST(SimulationHolm, ZWert)
{
    EXPECT_EQ(ZWert(3, 1.5), 2.0);
    EXPECT_EQ(ZWert(3, std::nullopt), std::nullopt);
    EXPECT_EQ(ZWert(0, 0.0), std::nullopt);
    EXPECT_EQ(ZWert(-3, 0.0), -Unendlich);
}

// A window follows the run and may stop it: the progress comes on the
// calling thread, the last report with every session, and a cancel ends
// the run without a result, between sessions and within a long one. On
// threads, and on the calling thread alone (one thread, or no threads in
// the WebAssembly build), which reports between sessions.
class SimulationLauf : public testing::TestWithParam<unsigned> {};

TEST_P(SimulationLauf, FortschrittUndAbbruch)
{
    Simulationsauftrag auftrag;
    auftrag.Seed = 5;
    auftrag.Sitzungen = 64;
    auftrag.Coups = 2000;
    auftrag.Threads = GetParam();
    std::uint64_t zuletzt = 0;
    Laufziele ziele;
    ziele.Fortschritt = [&](std::uint64_t fertig) { zuletzt = std::max(zuletzt, fertig); };
    const Simulationsergebnis ganz = Simulieren(auftrag, ziele);
    EXPECT_EQ(ganz.Summen.Sitzungen, 64u);
    EXPECT_EQ(zuletzt, 64u);
    EXPECT_FALSE(ganz.Faecher);

    // Set before the run: no session is played.
    std::atomic<bool> abbruch = true;
    Laufziele vorher;
    vorher.Abbruch = &abbruch;
    vorher.Fortschritt = [&](std::uint64_t fertig) { EXPECT_EQ(fertig, 0u); };
    EXPECT_THROW(Simulieren(auftrag, vorher), tarvello::rahmen::Abgebrochen);

    // Set at the first report, in the middle of two sessions of ten million coups.
    abbruch = false;
    Laufziele mitten;
    mitten.Abbruch = &abbruch;
    mitten.Fortschritt = [&](std::uint64_t) { abbruch = true; };
    auftrag.Sitzungen = 2;
    auftrag.Coups = 10'000'000;
    EXPECT_THROW(Simulieren(auftrag, mitten), tarvello::rahmen::Abgebrochen);
}

INSTANTIATE_TEST_SUITE_P(Threads, SimulationLauf, testing::Values(1u, 2u));

}  // namespace

// The comparison as a window calls it: a variant is the single run of its
// settings, and two variants that play alike differ by nothing at all.
TEST(SimulationVergleich, GleicheVariantenUnterscheidenSichNicht)
{
    Simulationsauftrag auftrag;
    auftrag.Seed = 21;
    auftrag.Sitzungen = 120;
    auftrag.Coups = 250;
    auftrag.Threads = 2;
    const std::vector<Variante> varianten = {Variante::Lesen("a", ""), Variante::Lesen("b", "spiele=2/3"),
                                             Variante::Lesen("c", "spiele=keine sitzungsverlust=5")};
    const Vergleichsergebnis vergleich = Vergleichen(auftrag, varianten);
    ASSERT_EQ(vergleich.Varianten.size(), 3u);
    ASSERT_EQ(vergleich.Differenzen.size(), 2u);

    const Simulationsergebnis einzeln = Simulieren(auftrag);
    EXPECT_EQ(vergleich.Varianten[0].Ergebnis.Summen.Endsalden, einzeln.Summen.Endsalden);
    EXPECT_EQ(vergleich.Varianten[0].Ergebnis.Summen.EinsatzMalErgebnis, einzeln.Summen.EinsatzMalErgebnis);

    const Paardifferenz& gleich = vergleich.Differenzen[0];
    EXPECT_EQ(gleich.Variante, 2u);
    EXPECT_EQ(gleich.ErgebnisMittel, 0);
    EXPECT_EQ(gleich.ErgebnisFehler, 0);
    EXPECT_EQ(gleich.Ertrag, 0);
    EXPECT_NEAR(gleich.ErtragFehler.value(), 0, 1e-12);
    EXPECT_EQ(gleich.Gleich, 1);
    EXPECT_EQ(gleich.EinsatzMittel, 0);
    EXPECT_EQ(gleich.ErwartetMittel, 0);
    EXPECT_EQ(gleich.ErwartetFehler, 0);
    // Nothing to test where nothing differs: no z, and above all no mark.
    EXPECT_FALSE(gleich.Ergebnistest.Z);
    EXPECT_FALSE(gleich.Erwartungstest.Z);
    for (const Differenztest& test : {gleich.Ergebnistest, gleich.Erwartungstest, gleich.Ertragstest})
        EXPECT_FALSE(test.Markiert);

    // Nothing staked: no return to compare; a loss stop never reached
    // without stakes, so every session played all its coups.
    const Paardifferenz& ohneSpiel = vergleich.Differenzen[1];
    EXPECT_FALSE(ohneSpiel.Ertrag);
    EXPECT_FALSE(ohneSpiel.ErtragFehler);
    EXPECT_FALSE(ohneSpiel.Ertragstest.Z);
    EXPECT_EQ(ohneSpiel.EinsatzAnteil, -1.0);
    EXPECT_TRUE(ohneSpiel.Erwartungstest.Markiert);
    EXPECT_EQ(vergleich.Varianten[2].Ergebnis.Summen.Coups, 120u * 250u);
    EXPECT_EQ(vergleich.Varianten[2].Einstellungen.Text(), "spiele=keine sitzungsverlust=5");
}
