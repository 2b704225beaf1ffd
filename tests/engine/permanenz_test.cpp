/*
 * Checks the number history and the column of cells that shows it. One button step moves each slot
 * back by one, another writes the history into cells, each with a text and a colour. Cell n shows
 * slot n + 1, since slot 0 is where a new number enters before the shift. The last two tests type
 * whole coups, so storing, shifting and showing run together there.
 */
#include "permanence/permanenz.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/spiel.h"
#include "testspiel.h"

namespace tarvello {
namespace {

TEST(Button8Click, RuecktJedenPlatzUmEinenWeiter)
{
    Spiel spiel;
    auto& permanenz = spiel.Stand.Permanenz;
    // A different value in each slot lets the check below tell where each one came from.
    for (int slot = 0; slot < AnzahlPermanenzplaetze; ++slot) permanenz.Setzen(slot, 100 + slot);

    test::Einzeln(Button8Click, spiel);

    EXPECT_EQ(permanenz[0], 100);  // unchanged: the newest spin now sits in slots 0 and 1
    // Slot 1 must now hold 100 and slot 2 must hold 101; the value of the last slot drops out.
    for (int slot = 1; slot < AnzahlPermanenzplaetze; ++slot) EXPECT_EQ(permanenz[slot], 100 + slot - 1);
}

struct Zellenfall {
    std::int32_t wert;
    std::string caption;
    Farbe farbe;
};

class Permanenzanzeige : public ::testing::TestWithParam<Zellenfall> {};

TEST_P(Permanenzanzeige, ZeigtDenWertInDerFarbeDesKessels)
{
    const Zellenfall& fall = GetParam();
    Spiel spiel;
    spiel.Stand.Permanenz.Leeren();
    // Slot 7 belongs to cell 6. The other slots stay empty, so cell 0 must come out blank and
    // black.
    spiel.Stand.Permanenz.Setzen(7, fall.wert);

    test::Einzeln(Button11Click, spiel);

    EXPECT_EQ(spiel.Anzeige.Permanenzanzeige[6].Caption.Text(), fall.caption);
    EXPECT_EQ(spiel.Anzeige.Permanenzanzeige[6].Schriftfarbe, fall.farbe);
    EXPECT_EQ(spiel.Anzeige.Permanenzanzeige[0], (Permanenzzelle{Zahltext{}, Farbe::clBlack}));
}

// An empty slot and a number above 36 both show "--", while a negative value is written as it is,
// in black.
INSTANTIATE_TEST_SUITE_P(
    Werte, Permanenzanzeige,
    ::testing::Values(Zellenfall{19, "19", Farbe::clRed}, Zellenfall{1, "1", Farbe::clRed},
                      Zellenfall{36, "36", Farbe::clRed}, Zellenfall{17, "17", Farbe::clBlack},
                      Zellenfall{10, "10", Farbe::clBlack}, Zellenfall{11, "11", Farbe::clBlack},
                      Zellenfall{28, "28", Farbe::clBlack}, Zellenfall{29, "29", Farbe::clBlack},
                      Zellenfall{0, "0", Farbe::clLime}, Zellenfall{Leer, "--", Farbe::clBlack},
                      Zellenfall{40, "--", Farbe::clBlack}, Zellenfall{-3, "-3", Farbe::clBlack},
                      Zellenfall{-1, "-1", Farbe::clBlack}));

// A history without bets, so that no stop rule empties it.
Spiel SpielOhneSatz()
{
    Spiel spiel = test::GestartetesSpiel();
    spiel.Auswahl.ZweiDrittelGesetz = false;
    return spiel;
}

TEST(Permanenz, EineZahlVerlaesstDieSpalteNachZwoelfCoupsUndDenSpeicherNachFuenfzig)
{
    Spiel spiel = SpielOhneSatz();
    test::Tippe(spiel, "5");
    // The 5 and eleven 8s make twelve coups, which puts the 5 in slot 12, the last one the column
    // shows.
    for (int coup = 2; coup <= 12; ++coup) test::Tippe(spiel, "8");
    EXPECT_EQ(spiel.Anzeige.Permanenzanzeige[11].Caption.Text(), "5");  // Label13, the 12th newest

    test::Tippe(spiel, "8");
    EXPECT_EQ(spiel.Anzeige.Permanenzanzeige[11].Caption.Text(), "8");
    EXPECT_EQ(spiel.Stand.Permanenz[13], 5);

    for (int coup = 14; coup <= 50; ++coup) test::Tippe(spiel, "8");
    EXPECT_EQ(spiel.Stand.Permanenz[50], 5);
    test::Tippe(spiel, "8");  // the 51st shift, counting the one of its own coup
    EXPECT_EQ(spiel.Stand.Permanenz[50], 8);
}

TEST(Permanenz, GeleerterSpeicherLaesstDieSpalteBisZumNaechstenCoup)
{
    Spiel spiel = SpielOhneSatz();
    test::TippeAlle(spiel, {3, 4});
    // Only the store is emptied; the column is not redrawn until a coup runs, so it still shows
    // the 4.
    spiel.Stand.Permanenz.Leeren();
    EXPECT_EQ(spiel.Anzeige.Permanenzanzeige[0].Caption.Text(), "4");

    test::Tippe(spiel, "17");
    EXPECT_EQ(spiel.Anzeige.Permanenzanzeige[0], (Permanenzzelle{17, Farbe::clBlack}));
    EXPECT_EQ(spiel.Anzeige.Permanenzanzeige[1], (Permanenzzelle{Zahltext{}, Farbe::clBlack}));
}

}  // namespace
}  // namespace tarvello
