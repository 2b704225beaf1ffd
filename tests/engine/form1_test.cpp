/*
 * Tests the main window: FormActivate sets up a new game, and Button1Click takes the number in
 * Edit1 as the next coup. An accepted number goes to the front of the history, the balance and the
 * displays follow, and Edit1 is emptied for the next one. A refused entry throws an Eingabefehler
 * and leaves the game unchanged. Handlers ask for the input focus by a request that FokusAbholen
 * hands out once.
 */
#include "sitzung/form1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "core/eingabefehler.h"
#include "core/spiel.h"
#include "testspiel.h"

namespace tarvello {
namespace {

using test::GestartetesSpiel;
using test::Markiert;
using test::Ok;
using test::Tippe;
using test::TippeAlle;

bool AlleSlotsLeer(const Spielstand& stand)
{
    return std::all_of(stand.Permanenz.begin(), stand.Permanenz.end(), [](std::int32_t v) { return v == Leer; });
}

TEST(FormActivate, StartetDasSpiel)
{
    const Spiel spiel = GestartetesSpiel();
    const Spielstand& stand = spiel.Stand;

    EXPECT_TRUE(AlleSlotsLeer(stand));
    EXPECT_TRUE(std::all_of(stand.Satzzahlen.begin(), stand.Satzzahlen.end(), [](std::int32_t v) { return v == 0; }));
    EXPECT_EQ(stand.CoupZaehler, 0);
    EXPECT_EQ(stand.EinsatzCoup, 0);
    EXPECT_EQ(stand.Anfangssaldo, 1000);
    EXPECT_EQ(stand.Endsaldo, 1000);
    EXPECT_EQ(stand.MaxVerlust, 100);
    EXPECT_EQ(stand.Verlustgrenze, 900);
    EXPECT_EQ(stand.Gesamteinsatz, 0);
    EXPECT_EQ(stand.Neustartgrenze, 0);
    EXPECT_EQ(stand.Gewinnstop, 0);
    EXPECT_TRUE(Markiert(spiel).empty());

    EXPECT_EQ(spiel.Anzeige.Label30, "1000");
    EXPECT_EQ(spiel.Anzeige.Label36.Text(), "0");  // until the first coup computes the balance
    EXPECT_EQ(spiel.Anzeige.Label99.Text(), "--");
    EXPECT_EQ(spiel.Anzeige.Label80, "15.12.26");
    EXPECT_EQ(spiel.Anzeige.Edit1, "00");
    for (const Permanenzzelle& zelle : spiel.Anzeige.Permanenzanzeige) {
        EXPECT_EQ(zelle.Caption.Text(), "--");
        EXPECT_EQ(zelle.Schriftfarbe, Farbe::clWindowText);
    }
}

// The second call passes another date, so equality also shows that Label80 keeps the first one,
// besides the running game not being reset.
TEST(FormActivate, LaeuftNurEinmal)
{
    Spiel spiel = GestartetesSpiel();
    TippeAlle(spiel, {12, 35, 3, 26, 0});
    const Spiel vorher = spiel;

    FormActivate(spiel, "16.12.26");

    EXPECT_EQ(spiel, vorher);
}

TEST(Button1Click, ErsteBestaetigungNachDemStart)
{
    Spiel spiel = GestartetesSpiel();
    Tippe(spiel, "19");
    const Spielstand& stand = spiel.Stand;

    EXPECT_EQ(stand.Gewinn, 0);
    EXPECT_EQ(stand.Gesamteinsatz, 0);
    EXPECT_EQ(stand.Endsaldo, 1000);
    EXPECT_EQ(spiel.Anzeige.Label36.Text(), "1000");
    EXPECT_EQ(stand.EndsaldoOhneGewinn, 1000);
    EXPECT_EQ(stand.EndsaldoInclGewinn, 1000);
    EXPECT_EQ(stand.Gewinnstop, 1025);
    // The newest spin stands in slots 0 and 1 alike; older ones follow from slot 2, which is still
    // empty.
    EXPECT_EQ(stand.Permanenz[0], 19);
    EXPECT_EQ(stand.Permanenz[1], 19);
    EXPECT_EQ(stand.Permanenz[2], Leer);
    // The display shows the spin once, in cell 0. Cell 1 has no number yet, but its colour has
    // gone from clWindowText to clBlack.
    EXPECT_EQ(spiel.Anzeige.Permanenzanzeige[0], (Permanenzzelle{19, Farbe::clRed}));
    EXPECT_EQ(spiel.Anzeige.Permanenzanzeige[1], (Permanenzzelle{Zahltext{}, Farbe::clBlack}));
    EXPECT_EQ(stand.Satzsignal5, 0);
    EXPECT_TRUE(Markiert(spiel).empty());
    EXPECT_EQ(stand.EinsatzCoup, 0);
    EXPECT_EQ(spiel.Anzeige.Label32.Text(), "0");
    EXPECT_EQ(spiel.Anzeige.Label99.Text(), "1");
    EXPECT_EQ(spiel.Anzeige.Edit1, "");
    EXPECT_TRUE(FokusAbholen(spiel));
    EXPECT_FALSE(FokusAbholen(spiel));  // taken once
}

// FormActivate leaves 00 in the field, which reads as 0, so OK without typing counts as a spin of
// zero.
TEST(Button1Click, OkOhneTippenNimmtDieNullDesFeldes)
{
    Spiel spiel = GestartetesSpiel();
    Ok(spiel);
    EXPECT_EQ(spiel.Stand.Permanenz[1], 0);
    EXPECT_EQ(spiel.Anzeige.Permanenzanzeige[0], (Permanenzzelle{0, Farbe::clLime}));
}

struct Ablehnung {
    std::string text;
    std::string meldung;
};

class AbgelehnteEingabe : public ::testing::TestWithParam<Ablehnung> {};

// A game in progress with a bet of five numbers on the board.
Spiel SpielMitOffenemSatz()
{
    Spiel spiel = GestartetesSpiel();
    TippeAlle(spiel, {12, 35, 3, 26, 0});
    // Takes the request left by the last coup, so that a later true from FokusAbholen can come
    // only from the handler under test.
    FokusAbholen(spiel);  // the window has moved the focus already
    return spiel;
}

TEST_P(AbgelehnteEingabe, AendertNichtsUndLaesstDenTextZurKorrektur)
{
    Spiel spiel = SpielMitOffenemSatz();
    ASSERT_EQ(Markiert(spiel).size(), 5u);
    spiel.Anzeige.Edit1 = GetParam().text;
    // Copied with the text already in Edit1, so the refused text has to stay there too.
    const Spiel vorher = spiel;

    try {
        Ok(spiel);
        FAIL() << "accepted";
    } catch (const Eingabefehler& fehler) {
        EXPECT_EQ(fehler.Meldung(), GetParam().meldung);
    }
    EXPECT_EQ(spiel, vorher);
}

// The first three are no integers, the others are integers off the wheel. 37 is the first above
// 36, and $FFFFFFFF is quoted as typed, not as its value.
INSTANTIATE_TEST_SUITE_P(
    Texte, AbgelehnteEingabe,
    ::testing::Values(Ablehnung{"", "'' ist kein gültiger Integerwert."},
                      Ablehnung{"7 ", "'7 ' ist kein gültiger Integerwert."},
                      Ablehnung{"sieben", "'sieben' ist kein gültiger Integerwert."},
                      Ablehnung{"40", "'40' ist keine Roulettezahl von 0 bis 36."},
                      Ablehnung{"37", "'37' ist keine Roulettezahl von 0 bis 36."},
                      Ablehnung{"-3", "'-3' ist keine Roulettezahl von 0 bis 36."},
                      Ablehnung{"$FFFFFFFF", "'$FFFFFFFF' ist keine Roulettezahl von 0 bis 36."}));

// $ and 0x both mean hexadecimal: 0x24 is 2 * 16 + 4 = 36. The spellings go into one game as
// successive coups, and slot 1 holds the newest each time.
TEST(Button1Click, NimmtJedeSchreibweiseEinerKesselzahl)
{
    const std::pair<std::string, std::int32_t> faelle[] = {{" 7", 7}, {"+7", 7}, {"007", 7}, {"$7", 7}, {"0x24", 36}};
    Spiel spiel = GestartetesSpiel();
    for (const auto& [text, zahl] : faelle) {
        Tippe(spiel, text);
        EXPECT_EQ(spiel.Stand.Permanenz[1], zahl) << text;
    }
}

// Taking 19 emptied Edit1, so a second OK meets an empty text and is refused instead of counting
// another coup.
TEST(Button1Click, ZweitesOkAufDasGeleerteFeldWirdAbgelehntUndNichtGezaehlt)
{
    Spiel spiel = GestartetesSpiel();
    Tippe(spiel, "19");
    EXPECT_THROW(Ok(spiel), Eingabefehler);
    EXPECT_EQ(spiel.Stand.CoupZaehler, 1);
    EXPECT_EQ(spiel.Anzeige.Label99.Text(), "1");
}

TEST(Button1Click, TippfehlerBeiDerErstenEingabeLaesstKeineSpaetereNullGewinnen)
{
    // Before the first bet the snapshot holds 37 zeros; only the first coup
    // may meet them, and a rejected entry is no coup.
    Spiel spiel = GestartetesSpiel();
    EXPECT_THROW(Tippe(spiel, "x"), Eingabefehler);
    Tippe(spiel, "0");
    // The 0 is the first coup, so its match with slot 0 of the snapshot wins nothing.
    EXPECT_EQ(spiel.Stand.CoupZaehler, 1);
    EXPECT_EQ(spiel.Stand.Gewinn, 0);
    EXPECT_EQ(spiel.Stand.Endsaldo, 1000);
}

TEST(Button4Click, MeldetKeineFunktionUndAendertSonstNichts)
{
    Spiel spiel = SpielMitOffenemSatz();
    // The expected game differs from the old one only in the caption set below, so a further
    // change would show up in the comparison.
    Spiel erwartet = spiel;

    Button4Click(spiel);

    EXPECT_EQ(spiel.Anzeige.Button4, "Leider noch ohne Funktion");
    EXPECT_TRUE(FokusAbholen(spiel));
    erwartet.Anzeige.Button4 = "Leider noch ohne Funktion";
    EXPECT_EQ(spiel, erwartet);
}

TEST(Panel4Click, SetztNurDenFokus)
{
    Spiel spiel = SpielMitOffenemSatz();
    const Spiel vorher = spiel;
    Panel4Click(spiel);
    EXPECT_TRUE(FokusAbholen(spiel));
    EXPECT_EQ(spiel, vorher);
}

}  // namespace
}  // namespace tarvello
