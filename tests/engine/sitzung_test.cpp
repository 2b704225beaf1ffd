#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/dialoge.h"
#include "core/form1.h"
#include "core/spiel.h"
#include "support/invarianten.h"
#include "testspiel.h"

namespace tarvello {
namespace {

// A small deterministic generator, so that a failing session can be replayed.
class Zufall {
public:
    explicit Zufall(std::uint32_t saat) : zustand_(saat) {}
    std::uint32_t Bis(std::uint32_t grenze)
    {
        zustand_ = zustand_ * 1664525u + 1013904223u;
        return (zustand_ >> 8) % grenze;
    }

private:
    std::uint32_t zustand_;
};

std::vector<std::string> Verletzungen(const Spiel& spiel, bool nachCoup)
{
    std::vector<std::string> verletzt = invarianten::JederzeitVerletzt(spiel);
    if (nachCoup)
        for (std::string& regel : invarianten::NachCoupVerletzt(spiel)) verletzt.push_back(std::move(regel));
    return verletzt;
}

// Long sessions of numbers, typos, start balances and game changes, as a
// player at the table produces them; every command keeps the game's rules.
class Sitzung : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(Sitzung, HaeltDieSpielregelnNachJedemBefehl)
{
    static const char* const Tippfehler[] = {"", "7 ", "37", "-1", "x", "1,5", "99", " "};
    static const char* const Anfangssalden[] = {"500", "1000", " 2000", "$3E8", "abc", "2000000000", "-50"};

    Zufall zufall(GetParam());
    Spiel spiel = test::GestartetesSpiel();
    for (int befehl = 0; befehl < 3000; ++befehl) {
        const std::uint32_t wahl = zufall.Bis(100);
        bool nachCoup = false;
        invarianten::Befehlsergebnis ergebnis;
        if (wahl < 85) {
            spiel.Anzeige.Edit1 = std::to_string(zufall.Bis(37));
            ergebnis = invarianten::Ausfuehren(spiel, Button1Click);
            nachCoup = true;
        } else if (wahl < 94) {
            spiel.Anzeige.Edit1 = Tippfehler[zufall.Bis(std::size(Tippfehler))];
            ergebnis = invarianten::Ausfuehren(spiel, Button1Click);
            EXPECT_TRUE(ergebnis.abgelehnt) << spiel.Anzeige.Edit1;
        } else if (wahl < 97) {
            spiel.Einstellung.Form2Edit1 = Anfangssalden[zufall.Bis(std::size(Anfangssalden))];
            ergebnis = invarianten::Ausfuehren(spiel, Form2Button1Click);
        } else {
            spiel.Auswahl.ZweiDrittelGesetz = zufall.Bis(2) == 0;
            spiel.Auswahl.Favoritenspiel = zufall.Bis(2) == 0;
        }
        EXPECT_EQ(ergebnis.verletzt, std::vector<std::string>{}) << "command " << befehl;
        ASSERT_EQ(Verletzungen(spiel, nachCoup && !ergebnis.abgelehnt), std::vector<std::string>{})
            << "command " << befehl;
    }
    // The sessions are long enough to reach the stop rules.
    EXPECT_GT(spiel.Stand.CoupZaehler, 2000);
    EXPECT_GT(spiel.Neustarts.Neustartgrenze + spiel.Neustarts.Verlustgrenze + spiel.Neustarts.Gewinnstop, 0);
}

INSTANTIATE_TEST_SUITE_P(Startwerte, Sitzung, ::testing::Values(1u, 2u, 3u, 2026u));

}  // namespace
}  // namespace tarvello
