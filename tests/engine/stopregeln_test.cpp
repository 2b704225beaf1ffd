/*
 * Checks the three rules that restart the game after a coup: a balance below the trailing
 * threshold, a balance below the loss limit, and a hit that ends above the win stop. The first
 * tests put the money fields next to a limit and run one coup up to the rules, reading the outcome
 * from the report. The later ones type a whole coup and look at what a restart clears, what it
 * keeps, and what remains when it fails halfway.
 */
#include "bankroll/stopregeln.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>

#include "sitzung/dialoge.h"
#include "core/eingabefehler.h"
#include "core/spiel.h"
#include "testspiel.h"

namespace tarvello {
namespace {

using test::SchritteBis;
using test::Setze;

// Serves as the sign of a restart, so a test using it must begin with numbers in the history.
bool HistorieLeer(const Spiel& spiel)
{
    const auto& p = spiel.Stand.Permanenz;
    return std::all_of(p.begin(), p.end(), [](std::int32_t v) { return v == Leer; });
}

// A game at balance `1000 - gesamteinsatz` with the given limits, a bet of
// `einsatz` numbers (1, 2, ...) on the board and a history to lose.
Spiel SpielAmLimit(std::int32_t gesamteinsatz, std::int32_t neustartgrenze, std::int32_t verlustgrenze, int einsatz)
{
    Spiel spiel = test::GestartetesSpiel();
    // Comes before the money fields are set, because these are whole coups that settle the balance
    // themselves. Three numbers are also too few to raise a betting signal.
    test::TippeAlle(spiel, {20, 21, 22});
    spiel.Stand.Gesamteinsatz = gesamteinsatz;
    // Has to agree with the total above, as the settlement works the balance out from the start
    // balance of 1000.
    spiel.Stand.Endsaldo = 1000 - gesamteinsatz;
    spiel.Stand.Neustartgrenze = neustartgrenze;
    spiel.Stand.Verlustgrenze = verlustgrenze;
    Setze(spiel, einsatz);
    return spiel;
}

struct Grenzfall {
    const char* name;
    std::int32_t gesamteinsatz, neustartgrenze, verlustgrenze;
    int einsatz;
    const char* zahl;  // a number from 1 to `einsatz` hits
    // One flag for each rule; the two on the loss side can both be set by the same coup.
    bool neustarts25, neustarts28, neustartsGewinnstop;
};

void PrintTo(const Grenzfall& fall, std::ostream* os)
{
    *os << fall.name;
}

class Stopregeln : public ::testing::TestWithParam<Grenzfall> {};

TEST_P(Stopregeln, NeustartNurJenseitsEinerGrenze)
{
    const Grenzfall& fall = GetParam();
    Spiel spiel = SpielAmLimit(fall.gesamteinsatz, fall.neustartgrenze, fall.verlustgrenze, fall.einsatz);

    const Coupbericht bericht = SchritteBis(spiel, fall.zahl, 34);

    EXPECT_EQ(bericht.Neustartgrenze, fall.neustarts25);
    EXPECT_EQ(bericht.Verlustgrenze, fall.neustarts28);
    EXPECT_EQ(bericht.Gewinnstop, fall.neustartsGewinnstop);
    EXPECT_EQ(HistorieLeer(spiel), fall.neustarts25 || fall.neustarts28 || fall.neustartsGewinnstop);
}

// Reaching a limit exactly does not restart: 905 - 5 = 900 passes with either limit at 900. With
// the threshold still 0, a balance of 5 - 4 = 1 goes on, but 2 - 4 = -2 restarts. On the winning
// side 991 - 1 + 36 = 1026 restarts, while 1100 - 1 = 1099 does not, because that coup was no hit.
INSTANTIATE_TEST_SUITE_P(
    Salden, Stopregeln,
    ::testing::Values(
        // 905 - 7 = 898: below the threshold of 903 and below the loss limit of 900.
        Grenzfall{"BeideNeustartsAufDerVerlustseite", 95, 903, 900, 7, "30", true, true, false},
        Grenzfall{"GleichDerNeustartgrenze", 95, 900, 800, 5, "30", false, false, false},
        Grenzfall{"GleichDerVerlustgrenze", 95, 0, 900, 5, "30", false, false, false},
        Grenzfall{"NeustartgrenzeNochNullUeberNull", 995, 0, -1000, 4, "30", false, false, false},
        Grenzfall{"NeustartgrenzeNochNullUnterNull", 998, 0, -1000, 4, "30", true, false, false},
        // 990 - 1 + 36 = 1025, exactly the win stop.
        Grenzfall{"GewinnEndetAufDemGewinnstop", 10, 0, 900, 1, "1", false, false, false},
        Grenzfall{"GewinnEndetUeberDemGewinnstop", 9, 0, 900, 1, "1", false, false, true},
        Grenzfall{"KeinTrefferUeberDemGewinnstop", -100, 0, 900, 1, "30", false, false, false}));

TEST(Stopregeln, VerlustseiteVerschiebtBeideGrenzen)
{
    Spiel spiel = SpielAmLimit(95, 903, 900, 7);
    SchritteBis(spiel, "30", 34);

    EXPECT_EQ(spiel.Stand.Endsaldo, 898);
    // The threshold is set 100 below the new balance, 898 - 100, whereas the loss limit moves down
    // 100 from its own old value of 900.
    EXPECT_EQ(spiel.Stand.Neustartgrenze, 798);
    EXPECT_EQ(spiel.Stand.Verlustgrenze, 800);
}

TEST(Stopregeln, NeustartgrenzeFolgtDemLetztenSteigendenCoupNichtDemHoechsten)
{
    // A start balance far above the balance keeps the win stop out of reach.
    Spiel spiel = SpielAmLimit(0, 0, 0, 1);
    spiel.Stand.Anfangssaldo = 5000;
    spiel.Stand.Gesamteinsatz = 3985;  // balance 1015

    // Each balance builds on the one before: 1015 - 1 + 36 = 1050, then 1050 - 10 = 1040, then
    // 1040 - 31 + 36 = 1045, then 1045 - 36 + 36 = 1045. Only a coup that ends higher than it
    // began moves the threshold.
    const struct {
        int einsatz;
        const char* zahl;
        std::int32_t endsaldo, neustartgrenze;
    } coups[] = {
        {1, "1", 1050, 950},    // rising
        {10, "30", 1040, 950},  // falling: the threshold stays
        {31, "1", 1045, 945},   // rising again, but less high: the threshold drops
        {36, "1", 1045, 945},   // a hit that only pays back its stake raises nothing
    };
    for (const auto& coup : coups) {
        SCOPED_TRACE(coup.endsaldo);
        Setze(spiel, coup.einsatz);
        EXPECT_EQ(SchritteBis(spiel, coup.zahl, 34), Coupbericht{});
        EXPECT_EQ(spiel.Stand.Endsaldo, coup.endsaldo);
        EXPECT_EQ(spiel.Stand.Neustartgrenze, coup.neustartgrenze);
    }
}

// A game whose next confirmation restarts at the trailing threshold.
Spiel SpielVorDemNeustart()
{
    Spiel spiel = test::GestartetesSpiel();
    // Five different numbers raise the five-number signal, so five numbers are bet for the next
    // coup, while the balance is still 1000.
    test::TippeAlle(spiel, {12, 35, 3, 26, 0});
    // Far above any balance reached here, so the next coup falls below it, hit or miss.
    spiel.Stand.Neustartgrenze = 2000;
    return spiel;
}

TEST(Neustart, LeertPermanenzUndBrettImLaufUndBehaeltDasGeld)
{
    Spiel spiel = SpielVorDemNeustart();
    // The leading blank passes the conversion and is shown as typed; the restart writes the label
    // anew from the number, which is how the check below notices it.
    spiel.Einstellung.Form2Edit1 = " 1000";
    Form2Button1Click(spiel);
    ASSERT_EQ(spiel.Anzeige.Label30, " 1000");
    ASSERT_EQ(spiel.Stand.EinsatzCoup, 5);

    const Coupbericht bericht = test::Tippe(spiel, "7");  // a miss: 1000 - 5 = 995

    EXPECT_TRUE(bericht.Neustartgrenze);
    EXPECT_TRUE(HistorieLeer(spiel));
    EXPECT_TRUE(test::Markiert(spiel).empty());
    for (const Permanenzzelle& zelle : spiel.Anzeige.Permanenzanzeige)
        EXPECT_EQ(zelle, (Permanenzzelle{Zahltext{}, Farbe::clBlack}));
    EXPECT_EQ(spiel.Anzeige.Label30, "1000");
    EXPECT_EQ(spiel.Stand.EinsatzCoup, 0);
    EXPECT_EQ(spiel.Anzeige.Label32.Text(), "0");
    EXPECT_EQ(spiel.Stand.Endsaldo, 995);
    EXPECT_EQ(spiel.Anzeige.Label36.Text(), "995");
    EXPECT_EQ(spiel.Stand.Gesamteinsatz, 5);
    // Set from the balance after the miss, 995 - 100; the restart does not go back to the start
    // balance.
    EXPECT_EQ(spiel.Stand.Neustartgrenze, 895);
    EXPECT_EQ(spiel.Stand.CoupZaehler, 6);
    EXPECT_EQ(spiel.Anzeige.Edit1, "");
}

TEST(Neustart, LiestDieMaxVerlustEinstellungNeu)
{
    Spiel spiel = SpielVorDemNeustart();
    // Changed after the start, so only a fresh reading during the restart can give 995 - 50 = 945.
    spiel.Einstellung.Form3Edit2 = "50";
    test::Tippe(spiel, "7");
    EXPECT_EQ(spiel.Stand.MaxVerlust, 50);
    EXPECT_EQ(spiel.Stand.Neustartgrenze, 945);
}

TEST(Neustart, UngueltigeMaxVerlustEinstellungBeendetDenLaufNachDemLeeren)
{
    Spiel spiel = SpielVorDemNeustart();
    spiel.Einstellung.Form3Edit2 = "abc";

    try {
        test::Tippe(spiel, "7");
        FAIL() << "no failure";
    } catch (const Eingabefehler& fehler) {
        EXPECT_EQ(fehler.Meldung(), "'abc' ist kein gültiger Integerwert.");
    }
    EXPECT_TRUE(HistorieLeer(spiel));
    EXPECT_TRUE(test::Markiert(spiel).empty());
    // History, board and stake are cleared before the setting is read. What comes after the failed
    // conversion never happens, so the loss setting, the threshold and the typed text below keep
    // their old values.
    EXPECT_EQ(spiel.Stand.EinsatzCoup, 0);
    EXPECT_EQ(spiel.Stand.MaxVerlust, 100);
    EXPECT_EQ(spiel.Stand.Neustartgrenze, 2000);
    EXPECT_EQ(spiel.Anzeige.Edit1, "7");
}

}  // namespace
}  // namespace tarvello
