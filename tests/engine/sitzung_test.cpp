#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/spiel.h"
#include "sitzung/sitzung.h"
#include "support/invarianten.h"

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

// Long sessions of numbers, typos, start balances and game changes, as a
// player at the table produces them, through the session's front door:
// every command keeps the game's rules, a rejected one leaves the game as
// it was, and the outcome tells what the state cannot.
class LangeSitzung : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(LangeSitzung, HaeltNachJedemBefehlDieRegelnDesSpiels)
{
    static const char* const Tippfehler[] = {"", "7 ", "37", "-1", "x", "1,5", "99", " "};
    static const char* const Anfangssalden[] = {"500", "1000", " 2000", "$3E8", "abc", "2000000000", "-50"};

    Zufall zufall(GetParam());
    Sitzung sitzung;
    sitzung.FormActivate("15.12.26");
    std::int64_t neustarts = 0;
    for (int befehl = 0; befehl < 3000; ++befehl) {
        const std::uint32_t wahl = zufall.Bis(100);
        const std::int32_t offenerEinsatz = sitzung.Zustand().Stand.EinsatzCoup;
        const Ergebnis* ergebnis = nullptr;
        Spiel vorher;
        if (wahl < 94) {
            const bool zahl = wahl < 85;
            sitzung.Edit1(zahl ? std::to_string(zufall.Bis(37)) : Tippfehler[zufall.Bis(std::size(Tippfehler))]);
            vorher = sitzung.Zustand();
            ergebnis = &sitzung.Button1Click();
            EXPECT_EQ(ergebnis->Angenommen, zahl) << vorher.Anzeige.Edit1;
        } else if (wahl < 97) {
            sitzung.Form2Edit1(Anfangssalden[zufall.Bis(std::size(Anfangssalden))]);
            vorher = sitzung.Zustand();
            ergebnis = &sitzung.Form2Button1Click();
        } else {
            vorher = sitzung.Zustand();
            sitzung.CheckBox2Click(zufall.Bis(2) == 0);
            ergebnis = &sitzung.CheckBox1Click(zufall.Bis(2) == 0);
        }
        const Spiel& nachher = sitzung.Zustand();
        ASSERT_EQ(invarianten::BefehlVerletzt(vorher, nachher, *ergebnis), std::vector<std::string>{})
            << "command " << befehl;
        EXPECT_EQ(ergebnis->Meldung.empty(), ergebnis->Angenommen);
        if (ergebnis->Coup) {
            EXPECT_EQ(ergebnis->Einsatz, offenerEinsatz);
            EXPECT_EQ(ergebnis->Gewinn, nachher.Stand.Gewinn);
            const Coupbericht& regeln = ergebnis->Neustarts;
            neustarts += regeln.Neustartgrenze + regeln.Verlustgrenze + regeln.Gewinnstop;
        }
    }
    // The sessions are long enough to reach the stop rules.
    EXPECT_GT(sitzung.Zustand().Stand.CoupZaehler, 2000);
    EXPECT_GT(neustarts, 0);
}

INSTANTIATE_TEST_SUITE_P(Saaten, LangeSitzung, ::testing::Values(1u, 2u, 3u, 2026u));

// Three sessions fed the same entries: typed into the field and confirmed
// with OK, handed over as text, and handed over as the number.
class DreiWege {
public:
    explicit DreiWege(std::string_view maxVerlust)
    {
        for (Sitzung* sitzung : {&getippt_, &text_, &zahl_}) {
            sitzung->Form3Edit2(maxVerlust);
            sitzung->FormActivate("15.12.26");
            sitzung->CheckBox1Click(true);
        }
    }

    // Returns whether the entry was taken.
    bool Zahl(std::int32_t zahl)
    {
        getippt_.Edit1(std::to_string(zahl));
        const Ergebnis erwartet = getippt_.Button1Click();
        const Ergebnis alsText = text_.Bestaetigen(std::to_string(zahl));
        const Ergebnis alsZahl = zahl_.ZahlBestaetigen(zahl);
        EXPECT_EQ(alsText, erwartet) << zahl;
        EXPECT_EQ(alsZahl, erwartet) << zahl;
        EXPECT_EQ(text_.Zustand(), getippt_.Zustand()) << zahl;
        EXPECT_EQ(zahl_.Zustand(), getippt_.Zustand()) << zahl;
        return erwartet.Angenommen;
    }

    void Text(std::string_view text)
    {
        getippt_.Edit1(text);
        const Ergebnis erwartet = getippt_.Button1Click();
        EXPECT_EQ(text_.Bestaetigen(text), erwartet) << text;
        EXPECT_EQ(text_.Zustand(), getippt_.Zustand()) << text;
    }

private:
    Sitzung getippt_, text_, zahl_;
};

// The short ways skip writing the field for a number of the wheel; what
// they leave must be what typing leaves, also when a restart fails on the
// way (a max-loss setting that is no number) and the text stays in the field.
TEST(Bestaetigen, TextUndZahlWirkenWieGetipptUndBestaetigt)
{
    for (const char* maxVerlust : {"100", "abc"}) {
        DreiWege wege(maxVerlust);
        Zufall zufall(7);
        int abgelehnt = 0;
        for (int coup = 0; coup < 2000; ++coup) abgelehnt += !wege.Zahl(static_cast<std::int32_t>(zufall.Bis(37)));
        for (std::int32_t zahl : {37, -1, 100, 0, 36}) wege.Zahl(zahl);
        for (const char* text : {"07", " 7", "7 ", "", "x", "0x1F", "36", "99"}) wege.Text(text);
        EXPECT_EQ(abgelehnt > 0, maxVerlust == std::string_view("abc")) << maxVerlust;
    }
}

}  // namespace
}  // namespace tarvello
