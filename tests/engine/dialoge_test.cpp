/*
 * Checks the dialogs for the start balance and the maximum loss on a started game. The tests write
 * text into a field of Einstellung, call the click handler and read Stand and Anzeige back. A new
 * start balance moves the balance and the loss limit by the same difference; a new maximum loss
 * sets the limit that far below the start balance. Refused text throws an Eingabefehler and leaves
 * the game as it was.
 */
#include "sitzung/dialoge.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "bankroll/stopregeln.h"
#include "core/coup.h"
#include "core/eingabefehler.h"
#include "core/spiel.h"
#include "testspiel.h"

namespace tarvello {
namespace {

using test::GestartetesSpiel;

void NeuerAnfangssaldo(Spiel& spiel, const std::string& text)
{
    spiel.Einstellung.Form2Edit1 = text;
    Form2Button1Click(spiel);
}

TEST(Anfangssaldo, VorDemErstenCoup)
{
    Spiel spiel = GestartetesSpiel();
    NeuerAnfangssaldo(spiel, "500");

    EXPECT_EQ(spiel.Stand.Anfangssaldo, 500);
    EXPECT_EQ(spiel.Stand.Endsaldo, 500);
    EXPECT_EQ(spiel.Stand.Verlustgrenze, 400);
    EXPECT_EQ(spiel.Anzeige.Label30, "500");
    EXPECT_EQ(spiel.Anzeige.Label36.Text(), "0");  // until the next coup

    // The balance of 500 is below the old limit of 900 but above the new one of 400, so an empty
    // report shows that the moved limit is in use.
    EXPECT_EQ(test::Tippe(spiel, "5"), Coupbericht{});  // no cascade at the old loss limit
    EXPECT_EQ(spiel.Anzeige.Label36.Text(), "500");
}

// In mid-game the change is a shift by 500 - 1000 = -500: the balance goes from 995 to 495, the
// limit from 800 to 300. Recomputing the limit as 500 - 100 would give 400 and lose the earlier
// lowering.
TEST(Anfangssaldo, NachEinigenCoupsBleibtAllesGesetzteUndGewonnene)
{
    Spiel spiel = GestartetesSpiel();
    test::TippeAlle(spiel, {12, 35, 3, 26, 0, 9});  // five pieces lost on the 9
    ASSERT_EQ(spiel.Stand.Gesamteinsatz, 5);
    ASSERT_EQ(spiel.Stand.EinsatzCoup, 6);
    spiel.Stand.Verlustgrenze = 800;  // as after one restart at the loss limit
    const Spiel vorher = spiel;

    NeuerAnfangssaldo(spiel, "500");

    EXPECT_EQ(spiel.Stand.Anfangssaldo, 500);
    EXPECT_EQ(spiel.Stand.Endsaldo, 495);
    EXPECT_EQ(spiel.Stand.Verlustgrenze, 300);
    EXPECT_EQ(spiel.Anzeige.Label30, "500");
    EXPECT_EQ(spiel.Anzeige.Label36.Text(), vorher.Anzeige.Label36.Text());
    EXPECT_EQ(spiel.Stand.Permanenz, vorher.Stand.Permanenz);
    EXPECT_EQ(spiel.Stand.CoupZaehler, vorher.Stand.CoupZaehler);
    EXPECT_EQ(spiel.Anzeige.Feldmarken, vorher.Anzeige.Feldmarken);

    // A miss with six pieces: 495 - 6 = 489, no fall below the threshold.
    EXPECT_EQ(test::Tippe(spiel, "1"), Coupbericht{});
    EXPECT_EQ(spiel.Stand.EndsaldoOhneGewinn, 495);
    EXPECT_EQ(spiel.Stand.Endsaldo, 489);
}

// A leading blank and the $ for hexadecimal are accepted: $1F4 is 256 + 240 + 4 = 500. Label30
// gets the typed text, not the number written back.
TEST(Anfangssaldo, AndersGeschriebenerTextErscheintWieGetippt)
{
    Spiel spiel = GestartetesSpiel();
    NeuerAnfangssaldo(spiel, " $1F4");
    EXPECT_EQ(spiel.Stand.Anfangssaldo, 500);
    EXPECT_EQ(spiel.Anzeige.Label30, " $1F4");
}

struct Ablehnung {
    std::string text;
    std::string meldung;
};

// gtest calls this to print the parameter; the quotes make empty text and trailing blanks visible.
void PrintTo(const Ablehnung& ablehnung, std::ostream* aus)
{
    *aus << "'" << ablehnung.text << "'";
}

class AbgelehnterAnfangssaldo : public ::testing::TestWithParam<Ablehnung> {};

TEST_P(AbgelehnterAnfangssaldo, AendertNichts)
{
    Spiel spiel = GestartetesSpiel();
    test::TippeAlle(spiel, {12, 35, 3});
    spiel.Einstellung.Form2Edit1 = GetParam().text;
    // Copied after the field is filled, so the comparison also demands that the refused text stays
    // in Form2Edit1.
    const Spiel vorher = spiel;

    try {
        Form2Button1Click(spiel);
        FAIL() << "accepted";
    } catch (const Eingabefehler& fehler) {
        EXPECT_EQ(fehler.Meldung(), GetParam().meldung);
    }
    EXPECT_EQ(spiel, vorher);
}

const std::string Bereich = "Der Anfangssaldo muss zwischen -1000000000 und 1000000000 liegen.";

// Text that is no integer and an integer out of range give different messages. 1000000001 and
// -1000000001 are one past each end; a trailing blank is refused although a leading one is taken.
INSTANTIATE_TEST_SUITE_P(Texte, AbgelehnterAnfangssaldo,
                         ::testing::Values(Ablehnung{"tausend", "'tausend' ist kein gültiger Integerwert."},
                                           Ablehnung{"", "'' ist kein gültiger Integerwert."},
                                           Ablehnung{"1000 ", "'1000 ' ist kein gültiger Integerwert."},
                                           Ablehnung{"1000000001", Bereich}, Ablehnung{"-1000000001", Bereich},
                                           Ablehnung{"2147483647", Bereich}));

// The second change spans the whole range, a shift of -2000000000: the limit goes from 999999900
// to -1000000100.
TEST(Anfangssaldo, DieEndenDesBereichsWerdenAngenommen)
{
    Spiel spiel = GestartetesSpiel();
    NeuerAnfangssaldo(spiel, "1000000000");
    EXPECT_EQ(spiel.Stand.Anfangssaldo, 1000000000);
    NeuerAnfangssaldo(spiel, "-1000000000");
    EXPECT_EQ(spiel.Stand.Anfangssaldo, -1000000000);
    EXPECT_EQ(spiel.Stand.Verlustgrenze, -1000000100);
}

TEST(MaxVerlust, SetztDieVerlustgrenzeUnterDenAnfangssaldo)
{
    Spiel spiel = GestartetesSpiel();
    spiel.Einstellung.Form3Edit2 = "50";
    Form3Button1Click(spiel);
    EXPECT_EQ(spiel.Stand.MaxVerlust, 50);
    EXPECT_EQ(spiel.Stand.Verlustgrenze, 950);
    EXPECT_TRUE(FokusAbholen(spiel));
}

// The lowest start balance with the largest loss gives a limit of -2000000000, which still fits a
// signed 32-bit integer.
TEST(MaxVerlust, DieEndenDesBereichsWerdenAngenommen)
{
    Spiel spiel = GestartetesSpiel();
    NeuerAnfangssaldo(spiel, "-1000000000");
    spiel.Einstellung.Form3Edit2 = "1000000000";
    Form3Button1Click(spiel);
    EXPECT_EQ(spiel.Stand.Verlustgrenze, -2000000000);
    spiel.Einstellung.Form3Edit2 = " $1";
    Form3Button1Click(spiel);
    EXPECT_EQ(spiel.Stand.MaxVerlust, 1);
    EXPECT_EQ(spiel.Einstellung.Form3Edit2, " $1");
}

class AbgelehnterMaxVerlust : public ::testing::TestWithParam<Ablehnung> {};

// A refused text changes nothing: the field goes back to the text last
// taken, so that the restarts, which read it again, go on with that one.
TEST_P(AbgelehnterMaxVerlust, AendertNichtsUndNeustartsLesenDenLetztenAngenommenenText)
{
    Spiel spiel = GestartetesSpiel();
    spiel.Einstellung.Form3Edit2 = "150";
    Form3Button1Click(spiel);
    test::TippeAlle(spiel, {12, 35, 3});
    // Copied before the refused text goes in, unlike in the start balance test, so equality
    // requires the field to read 150 again.
    const Spiel vorher = spiel;

    spiel.Einstellung.Form3Edit2 = GetParam().text;
    try {
        Form3Button1Click(spiel);
        FAIL() << "accepted";
    } catch (const Eingabefehler& fehler) {
        EXPECT_EQ(fehler.Meldung(), GetParam().meldung);
    }
    EXPECT_EQ(spiel, vorher);

    Coupbericht bericht;
    Coup coup{0, bericht};
    // The restart limit is measured from the current balance in Endsaldo, not from the start
    // balance.
    Button25Click(spiel, coup);
    EXPECT_EQ(spiel.Stand.MaxVerlust, 150);
    EXPECT_EQ(spiel.Stand.Neustartgrenze, spiel.Stand.Endsaldo - 150);
}

const std::string MaxVerlustBereich = "Der maximale Verlust muss zwischen 1 und 1000000000 liegen.";

INSTANTIATE_TEST_SUITE_P(Texte, AbgelehnterMaxVerlust,
                         ::testing::Values(Ablehnung{"viel", "'viel' ist kein gültiger Integerwert."},
                                           Ablehnung{"", "'' ist kein gültiger Integerwert."},
                                           Ablehnung{"0", MaxVerlustBereich}, Ablehnung{"-100", MaxVerlustBereich},
                                           Ablehnung{"1000000001", MaxVerlustBereich}));

}  // namespace
}  // namespace tarvello
