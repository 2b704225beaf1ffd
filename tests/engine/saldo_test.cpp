/*
 * Checks how a coup is settled: the stake is added to a running total, a hit takes 36 off it, and
 * the balance is the start balance less that total. The tests place a bet with Setze, then run the
 * steps of a confirmation as far as a given one with SchritteBis. The runs to step 34 also cover
 * the stop rules, whose restarts come back in the report.
 */
#include "bankroll/saldo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/spiel.h"
#include "testspiel.h"

namespace tarvello {
namespace {

using test::SchritteBis;
using test::Setze;

// A game after some coups with the start balance of 1000 still untouched.
Spiel SpielNachEinigenCoups()
{
    Spiel spiel = test::GestartetesSpiel();
    // Keeps the coup under test from being the first after the start, a case that has its own test
    // below.
    spiel.Stand.CoupZaehler = 5;
    return spiel;
}

struct Coup {
    int einsatz;           // numbers 1, 2, ... bet by the previous run
    const char* zahl;      // the number typed now
    std::int32_t gewinn;
    // Stakes less wins since the start, so it turns negative once the wins are larger.
    std::int32_t gesamteinsatz;
    // The balance before this coup: 993 in the second row, which is where the first row ended.
    std::int32_t ohneGewinn;
    std::int32_t endsaldo;
    std::int32_t neustartgrenze;
    bool neustart;
};

// Stakes and hits of four coups in a row, settled and checked against the
// stop rules.
TEST(Saldo, VierCoupsNacheinanderAbgerechnet)
{
    // Second row: 7 + 6 - 36 = -23, so the balance is 1000 + 23 = 1023 and the threshold follows
    // 100 below it, at 923. The third coup loses 5 and leaves the threshold alone.
    const Coup coups[] = {
        {7, "20", 0, 7, 1000, 993, 0, false},
        {6, "3", 36, -23, 993, 1023, 923, false},
        {5, "30", 0, -18, 1023, 1018, 923, false},
        {4, "2", 36, -50, 1018, 1050, 950, true},  // above the win stop of 1025
    };
    Spiel spiel = SpielNachEinigenCoups();
    for (const Coup& coup : coups) {
        SCOPED_TRACE(coup.zahl);
        Setze(spiel, coup.einsatz);
        const Coupbericht bericht = SchritteBis(spiel, coup.zahl, 34);

        EXPECT_EQ(spiel.Stand.Gewinn, coup.gewinn);
        EXPECT_EQ(spiel.Anzeige.Label39.Text(), std::to_string(coup.gewinn));
        EXPECT_EQ(spiel.Stand.Gesamteinsatz, coup.gesamteinsatz);
        EXPECT_EQ(spiel.Stand.EndsaldoOhneGewinn, coup.ohneGewinn);
        EXPECT_EQ(spiel.Stand.Endsaldo, coup.endsaldo);
        EXPECT_EQ(spiel.Stand.EndsaldoInclGewinn, coup.endsaldo);
        EXPECT_EQ(spiel.Anzeige.Label36.Text(), std::to_string(coup.endsaldo));
        EXPECT_EQ(spiel.Stand.Gewinnstop, 1025);
        EXPECT_EQ(spiel.Stand.Neustartgrenze, coup.neustartgrenze);
        EXPECT_EQ(bericht.Gewinnstop, coup.neustart);
    }
    EXPECT_EQ(spiel.Anzeige.Label30, "1000");
    EXPECT_EQ(spiel.Stand.EinsatzCoup, 0);
}

struct Treffer {
    int einsatz;
    std::int32_t saldoAenderung;
};

class TrefferMitEinsatz : public ::testing::TestWithParam<Treffer> {};

TEST_P(TrefferMitEinsatz, ZahltSechsunddreissigBeiJedemEinsatz)
{
    Spiel spiel = SpielNachEinigenCoups();
    // The bet has to start at 0, both because 0 is the number typed and because 37 numbers only
    // fit the wheel with 0 among them.
    Setze(spiel, GetParam().einsatz, /*abNull=*/true);

    SchritteBis(spiel, "0", 30);

    EXPECT_EQ(spiel.Stand.Gewinn, 36);
    EXPECT_EQ(spiel.Stand.Endsaldo, 1000 + GetParam().saldoAenderung);
}

// A hit pays 36 whatever the stake: 36 - 1 = 35, 36 - 36 = 0 and 36 - 37 = -1.
INSTANTIATE_TEST_SUITE_P(Einsaetze, TrefferMitEinsatz,
                         ::testing::Values(Treffer{1, 35}, Treffer{36, 0}, Treffer{37, -1}));

TEST(Saldo, KeinTrefferOhneEinsatzAendertNichts)
{
    Spiel spiel = SpielNachEinigenCoups();
    Setze(spiel, 0);
    SchritteBis(spiel, "5", 30);
    EXPECT_EQ(spiel.Stand.Gewinn, 0);
    EXPECT_EQ(spiel.Stand.Gesamteinsatz, 0);
    EXPECT_EQ(spiel.Stand.Endsaldo, 1000);
}

TEST(Saldo, ErsterCoupNachDemStartGewinntNichtsAufDemLeerenSchnappschuss)
{
    Spiel spiel = test::GestartetesSpiel();
    // The untouched snapshot holds 0 in its first place, so typing "0" would look like a hit if
    // that place counted as a bet.
    ASSERT_EQ(spiel.Stand.Satzzahlen[0], 0);  // no snapshot taken yet
    test::Tippe(spiel, "0");
    EXPECT_EQ(spiel.Stand.Gewinn, 0);
    EXPECT_EQ(spiel.Anzeige.Label39.Text(), "0");
    EXPECT_EQ(spiel.Stand.Endsaldo, 1000);
}

TEST(Saldo, ZahlAusserhalbDesKesselsGewinntNie)
{
    Spiel spiel = SpielNachEinigenCoups();
    // Takes a snapshot of an empty bet, unlike the test above, where none has been taken yet.
    spiel.Stand.Satzzahlen.Nehmen(Feldmaske{});  // nothing bet
    spiel.Stand.EinsatzCoup = 0;
    SchritteBis(spiel, "37", 24);
    EXPECT_EQ(spiel.Stand.Gewinn, 0);
}

TEST(Saldo, GewinneUeberDenEinsaetzenZeigenEinenHoeherenSaldo)
{
    Spiel spiel = SpielNachEinigenCoups();
    // Wins are 140 ahead, a balance of 1140; the missed stake of 1 brings it to 1139.
    spiel.Stand.Gesamteinsatz = -140;
    Setze(spiel, 1);
    SchritteBis(spiel, "9", 30);
    EXPECT_EQ(spiel.Stand.Gesamteinsatz, -139);
    EXPECT_EQ(spiel.Anzeige.Label36.Text(), "1139");
}

}  // namespace
}  // namespace tarvello
