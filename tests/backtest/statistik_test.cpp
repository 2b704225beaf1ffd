// The backtest's statistics on a permanence short enough to work out by
// hand, and the balance chart's series.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "backtest/coupwerte.h"
#include "backtest/saldoverlauf.h"
#include "backtest/statistik.h"

namespace {

using tarvello::Coupbericht;
using tarvello::backtest::Coupwerte;
using tarvello::backtest::Neustartzaehler;
using tarvello::backtest::Saldoverlauf;
using tarvello::backtest::Statistik;

Coupwerte Coup(int zahl, int einsatz, int gewinn, Coupbericht neustarts = {})
{
    Coupwerte coup;
    coup.Zahl = zahl;
    coup.Einsatz = einsatz;
    coup.Gewinn = gewinn;
    coup.Neustarts = neustarts;
    return coup;
}

// Eight coups, one rejected entry. Results (win - stake so far) after each
// coup: 0, -2, 32, 28, 28, 24, 57, 52.
Statistik Beispiel()
{
    const std::vector<Coupwerte> coups = {
        Coup(5, 0, 0),  Coup(5, 2, 0), Coup(5, 2, 36), Coup(7, 4, 0),
        Coup(7, 0, 0),  Coup(1, 4, 0), Coup(2, 3, 36, {false, false, true}), Coup(3, 5, 0, {true, false, false}),
    };
    Statistik statistik;
    for (std::size_t i = 0; i < coups.size(); ++i) {
        Coupwerte coup = coups[i];
        coup.Zeile = 11 + static_cast<std::int64_t>(i);
        statistik.Coup(coup);
        if (i == 3) statistik.Abgelehnt();
    }
    return statistik;
}

TEST(Statistik, DasSystemVonHandGerechnet)
{
    const Statistik s = Beispiel();
    EXPECT_EQ(s.Coups(), 8);
    EXPECT_EQ(s.AbgelehnteEingaben(), 1);
    EXPECT_EQ(s.CoupsMitEinsatz(), 6);
    EXPECT_EQ(s.Treffer(), 2);
    EXPECT_DOUBLE_EQ(*s.Trefferquote(), 2.0 / 6);
    EXPECT_DOUBLE_EQ(*s.FaireTrefferquote(), 20.0 / (37 * 6));  // stakes 2+2+4+4+3+5
    EXPECT_EQ(s.Einsatz(), 20);
    EXPECT_EQ(s.Gewinn(), 72);
    EXPECT_EQ(s.Ergebnis(), 52);
    EXPECT_DOUBLE_EQ(*s.Rendite(), 2.6);
    // q = 3.6; W - qS over the staked coups: -7.2, 28.8, -14.4, -14.4, 25.2,
    // -18; squares 2255.04; SE = sqrt(6/5 * 2255.04) / 20
    EXPECT_NEAR(*s.Standardfehler(), std::sqrt(1.2 * 2255.04) / 20, 1e-12);
    EXPECT_NEAR(*s.AbstandZurBank(), (2.6 + 1.0 / 37) / (std::sqrt(1.2 * 2255.04) / 20), 1e-12);
    EXPECT_EQ(s.Neustarts(), (Neustartzaehler<std::int64_t>{1, 0, 1}));
    // from 32 after coup 3 down to 24 after coup 6; the later 57 -> 52 is less
    const Statistik::Fall& fall = s.TiefsterFall();
    EXPECT_EQ(fall.Tiefe, 8);
    EXPECT_EQ(fall.Hoch, 32);
    EXPECT_EQ(fall.HochCoup, 3);
    EXPECT_EQ(fall.Tief, 24);
    EXPECT_EQ(fall.TiefCoup, 6);
    // coups 4 and 6 missed; coup 5 had no stake and does not break the run
    EXPECT_EQ(s.LaengsteSerieOhneTreffer(), 2);
    EXPECT_EQ(s.LaengsteSerieOhneTrefferAb(), 4);
}

TEST(Statistik, DiePermanenzVonHandGerechnet)
{
    const Statistik s = Beispiel();
    EXPECT_EQ(s.Anzahl(5), 3);
    EXPECT_EQ(s.Anzahl(7), 2);
    EXPECT_EQ(s.Anzahl(0), 0);
    // sum of squared counts 16: chi-square = 16 / (8/37) - 8
    EXPECT_NEAR(*s.ChiQuadrat(), 66.0, 1e-12);
    EXPECT_FALSE(s.ChiQuadratAussagekraeftig());
    EXPECT_EQ(s.CoupsSeit(5), 5);
    EXPECT_EQ(s.CoupsSeit(3), 0);
    EXPECT_EQ(s.CoupsSeit(0), std::nullopt);
    // absences: the one still open, the one from the start, the ones between
    EXPECT_EQ(s.LaengsteAbwesenheit(5), 5);
    EXPECT_EQ(s.LaengsteAbwesenheit(7), 3);
    EXPECT_EQ(s.LaengsteAbwesenheit(3), 7);
    EXPECT_EQ(s.LaengsteAbwesenheit(0), 8);
    const Statistik::Wiederholung& w = s.LaengsteWiederholung();
    EXPECT_EQ(w.Laenge, 3);
    EXPECT_EQ(w.Zahl, 5);
    EXPECT_EQ(w.Zeile, 11);
    // (1/37)^2 (1 + 5 * 36/37): three alike in eight coups is rare
    EXPECT_NEAR(Statistik::ErwarteteWiederholungen(3, 8), 217.0 / 50653, 1e-15);
    EXPECT_TRUE(s.WiederholungVerdaechtig());
}

TEST(Statistik, PWertUndSchwelleDerWiederholung)
{
    EXPECT_NEAR(Statistik::PWert(36, 36), 0.4686, 5e-5);
    EXPECT_NEAR(Statistik::PWert(0, 36), 1.0, 1e-15);
    // In a million coups a run of 7 is suspicious, one of 6 is not.
    EXPECT_LT(Statistik::ErwarteteWiederholungen(7, 1'000'000), Statistik::Fehlerschwelle);
    EXPECT_GT(Statistik::ErwarteteWiederholungen(6, 1'000'000), Statistik::Fehlerschwelle);
    // Runs of one or more are all the runs: 1 + (n - 1)(36/37) of them.
    EXPECT_NEAR(Statistik::ErwarteteWiederholungen(1, 38), 37.0, 1e-12);
}

TEST(Statistik, OhneEinsatzBleibenQuotenOffen)
{
    Statistik s;
    EXPECT_EQ(s.Trefferquote(), std::nullopt);
    EXPECT_EQ(s.Rendite(), std::nullopt);
    EXPECT_EQ(s.ChiQuadrat(), std::nullopt);
    s.Coup(Coup(4, 1, 0));
    EXPECT_EQ(s.Standardfehler(), std::nullopt);  // one staked coup has no spread
}

// Ten coups into four columns: full after four, merged in pairs at the
// fifth and the ninth; first, last, lowest and highest balance survive.
TEST(Saldoverlauf, LegtVolleSpaltenPaarweiseZusammen)
{
    Saldoverlauf verlauf(4);
    verlauf.Beginn(1000);
    const int salden[] = {5, 3, 8, 6, 1, 9, 4, 7, 2, 10};
    for (int i = 0; i < 10; ++i) {
        Coupwerte coup = Coup(0, 1, 0, {i == 1 || i == 5, false, i == 9});
        coup.Saldo = salden[i];
        coup.Anfangssaldo = 1000;
        verlauf.Coup(coup);
    }
    ASSERT_EQ(verlauf.Spalten().size(), 3u);
    EXPECT_EQ(verlauf.CoupsJeSpalte(), 4);
    struct Erwartet {
        std::int64_t erster, letzter, saldoErster, saldoLetzter, min, max, neustarts32, neustarts34;
    };
    const Erwartet erwartet[] = {{1, 4, 5, 6, 3, 8, 1, 0}, {5, 8, 1, 7, 1, 9, 1, 0}, {9, 10, 2, 10, 2, 10, 0, 1}};
    for (std::size_t i = 0; i < 3; ++i) {
        const TarvelloSaldospalte& s = verlauf.Spalten()[i];
        const Erwartet& e = erwartet[i];
        EXPECT_EQ(s.ErsterCoup, e.erster) << i;
        EXPECT_EQ(s.LetzterCoup, e.letzter) << i;
        EXPECT_EQ(s.SaldoErster, e.saldoErster) << i;
        EXPECT_EQ(s.SaldoLetzter, e.saldoLetzter) << i;
        EXPECT_EQ(s.SaldoMin, e.min) << i;
        EXPECT_EQ(s.SaldoMax, e.max) << i;
        EXPECT_EQ(s.Neustarts[0], e.neustarts32) << i;
        EXPECT_EQ(s.Neustarts[2], e.neustarts34) << i;
    }
    EXPECT_DOUBLE_EQ(verlauf.Spalten()[1].Erwartung, 1000 - 8.0 / 37);
    // before the first coup: its balance less its win plus its stake
    EXPECT_EQ(verlauf.Startsaldo(), 6);
}

}  // namespace
