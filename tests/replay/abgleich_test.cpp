// The state log against the engine itself: the same lines, played here with
// the calls the window makes, must give the same state after every line.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sitzung/dialoge.h"
#include "core/coupbericht.h"
#include "core/eingabefehler.h"
#include "sitzung/form1.h"
#include "core/spiel.h"
#include "json_werte.h"
#include "wiedergabe.h"

namespace {

using namespace tarvello;

// A long, varied game from a fixed seed: mostly numbers, some of them
// written with a blank or in hexadecimal, rejected texts, numbers off the
// wheel, start-balance and max-loss changes (some rejected) and both games
// switched on and off.
std::vector<std::string> Partie(std::size_t laenge)
{
    // The last "!Anfangssaldo" and "!Maximaler Verlust" have no blank and no value, so Spielen
    // takes them as text typed into the field. "!2/3 Gesetz an" stands here twice, which makes
    // switching it on twice as likely as switching it off.
    const std::vector<std::string> besondere{
        " 7", "$1F", "7 ", "", "40", "-3", "x", "!Anfangssaldo 800", "!Anfangssaldo 1200",
        "!Anfangssaldo  950", "!Anfangssaldo abc", "!Anfangssaldo 2000000000", "!Favoritenspiel an",
        "!Favoritenspiel aus", "!2/3 Gesetz an", "!2/3 Gesetz aus", "!2/3 Gesetz an", "!Anfangssaldo",
        "!Maximaler Verlust 30", "!Maximaler Verlust 250", "!Maximaler Verlust  $40", "!Maximaler Verlust 0",
        "!Maximaler Verlust x", "!Maximaler Verlust",
    };
    // Unsigned 32-bit arithmetic wraps around by definition, so the sequence is the same on every
    // platform and a failing line can be found again under the same number.
    std::uint32_t zustand = 20061;
    const auto zufall = [&zustand] {
        zustand = zustand * 1103515245u + 12345u;
        // The low bits of such a generator repeat after a few steps, the lowest just alternates;
        // the shift drops them before the remainders below are taken.
        return zustand >> 8;
    };
    // Each line replaces what the field holds, also the "00" of the start
    // and a rejected text.
    std::vector<std::string> zeilen{"", "x", "", "7 ", "!Favoritenspiel an", "7"};
    // The six opening lines count towards the length. After them about one line in twenty comes
    // from the list above, the others are numbers from 0 to 36.
    while (zeilen.size() < laenge) {
        if (zufall() % 20 == 0)
            zeilen.push_back(besondere[zufall() % besondere.size()]);
        else
            zeilen.push_back(std::to_string(zufall() % 37));
    }
    return zeilen;
}

// One line as the window would take it: a dialog, or text typed into the
// input field and confirmed with "OK".
std::optional<std::string> Spielen(Spiel& spiel, const std::string& zeile, Coupbericht& neustarts)
{
    // Only a rejected entry becomes a return value, to be compared with the log's "meldung"; any
    // other exception passes through and fails the test.
    try {
        if (zeile.starts_with("!Anfangssaldo ")) {
            // 14 is the length of the prefix with its one blank, so "!Anfangssaldo  950" hands
            // over " 950", with the second blank still in it.
            spiel.Einstellung.Form2Edit1 = zeile.substr(14);
            Form2Button1Click(spiel);
        } else if (zeile.starts_with("!Maximaler Verlust ")) {
            spiel.Einstellung.Form3Edit2 = zeile.substr(19);
            Form3Button1Click(spiel);
        } else if (zeile == "!Favoritenspiel an" || zeile == "!Favoritenspiel aus") {
            spiel.Auswahl.Favoritenspiel = zeile.ends_with(" an");
        } else if (zeile == "!2/3 Gesetz an" || zeile == "!2/3 Gesetz aus") {
            spiel.Auswahl.ZweiDrittelGesetz = zeile.ends_with(" an");
        } else {
            // The text is set before the click, as typing would do it: a rejected one has then
            // already replaced the old content.
            spiel.Anzeige.Edit1 = zeile;
            Button1Click(spiel, neustarts);
        }
    } catch (const Eingabefehler& fehler) {
        return fehler.Meldung();
    }
    return std::nullopt;
}

std::string Farbname(Farbe farbe)
{
    switch (farbe) {
    case Farbe::clRed: return "clRed";
    case Farbe::clBlack: return "clBlack";
    case Farbe::clLime: return "clLime";
    case Farbe::clWindowText: return "clWindowText";
    }
    return "?";
}

template <typename Feld>
std::vector<std::int64_t> AlsZahlen(const Feld& feld)
{
    // Both sides become vectors of the same type, so one comparison covers the length and every
    // element.
    return std::vector<std::int64_t>(feld.begin(), feld.end());
}

// Being no template, this overload is preferred for Json. It reads through Feld and Zahl, so
// anything but an array of integers throws instead of being converted.
std::vector<std::int64_t> AlsZahlen(const Json& feld)
{
    std::vector<std::int64_t> zahlen;
    for (const Json& element : Feld(feld)) zahlen.push_back(Zahl(element));
    return zahlen;
}

// Differing values are collected as failures and the comparison goes on; a missing key throws from
// at() and ends the test.
void ErwarteGleich(const Json& json, const Spiel& spiel)
{
    const Spielstand& s = spiel.Stand;
    const Json& js = json.at("Spielstand");
    EXPECT_EQ(AlsZahlen(js.at("Satzzahlen")), AlsZahlen(s.Satzzahlen));
    EXPECT_EQ(AlsZahlen(js.at("Permanenz")), AlsZahlen(s.Permanenz));
    EXPECT_EQ(AlsZahlen(js.at("Zwillingszaehler")), AlsZahlen(s.Zwillingszaehler));
    const std::pair<const char*, std::int32_t> felder[] = {
        {"EinsatzCoup", s.EinsatzCoup},   {"Gewinn", s.Gewinn},
        {"Anfangssaldo", s.Anfangssaldo}, {"MaxVerlust", s.MaxVerlust},
        {"Endsaldo", s.Endsaldo},         {"CoupZaehler", s.CoupZaehler},
        {"Gesamteinsatz", s.Gesamteinsatz}, {"Satzsignal7", s.Satzsignal7},
        {"Satzsignal6", s.Satzsignal6},   {"Satzsignal5", s.Satzsignal5},
        {"EndsaldoOhneGewinn", s.EndsaldoOhneGewinn}, {"Neustartgrenze", s.Neustartgrenze},
        {"Gewinnstop", s.Gewinnstop},     {"Verlustgrenze", s.Verlustgrenze},
        {"EndsaldoInclGewinn", s.EndsaldoInclGewinn},
    };
    for (const auto& [name, wert] : felder) EXPECT_EQ(Zahl(js.at(name)), wert) << name;

    const Steuerelemente& a = spiel.Anzeige;
    // The window keeps one flag per number, the log a list of the marked ones. Flags at 1, 2 and 5
    // give {1, 2, 5}, so the log must list them in ascending order.
    std::vector<std::int64_t> marken;
    for (int zahl = 0; zahl < AnzahlZahlen; ++zahl)
        if (a.Feldmarken[zahl]) marken.push_back(zahl);
    EXPECT_EQ(AlsZahlen(json.at("Feldmarken")), marken);
    for (std::size_t zeile = 0; zeile < a.Satzanzeige.size(); ++zeile)
        EXPECT_EQ(json.at("Satzanzeige").at(zeile).get<std::string>(), a.Satzanzeige[zeile].Text());
    for (std::size_t zelle = 0; zelle < a.Permanenzanzeige.size(); ++zelle) {
        // Each cell is a pair in the log: the text first, then the name of its colour.
        const Json& paar = json.at("Permanenzanzeige").at(zelle);
        EXPECT_EQ(paar.at(0).get<std::string>(), a.Permanenzanzeige[zelle].Caption.Text());
        EXPECT_EQ(paar.at(1).get<std::string>(), Farbname(a.Permanenzanzeige[zelle].Schriftfarbe));
    }
    EXPECT_EQ(json.at("Spielauswahl").at("2/3 Gesetz").get<bool>(), spiel.Auswahl.ZweiDrittelGesetz);
    EXPECT_EQ(json.at("Spielauswahl").at("Favoritenspiel").get<bool>(), spiel.Auswahl.Favoritenspiel);
    // Labels are compared besides the numbers because they can lag behind them: after a new start
    // balance Label36 keeps the old balance until the next coup.
    const std::pair<const char*, std::string> texte[] = {
        {"Label30", a.Label30}, {"Label32", a.Label32.Text()}, {"Label36", a.Label36.Text()},
        {"Label39", a.Label39.Text()}, {"Label99", a.Label99.Text()}, {"Edit1", a.Edit1},
    };
    for (const auto& [name, text] : texte) EXPECT_EQ(json.at(name).get<std::string>(), text) << name;
}

TEST(WiedergabeAbgleich, ZustandNachJederZeileWieImFenster)
{
    const std::vector<std::string> partie = Partie(3000);
    std::string eingabe;
    for (const std::string& zeile : partie) eingabe += zeile + '\n';

    // The program plays the whole game in one run; the engine then follows line by line in this
    // process.
    const Programmlauf lauf = Wiedergabe({"--json"}, eingabe);
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehler;
    const std::vector<std::string> log = Zeilen(lauf.Ausgabe);
    // One more than the lines played, for the state at the start: log[0] precedes all input and
    // log[i + 1] belongs to partie[i]. The indexing below relies on it.
    ASSERT_EQ(log.size(), partie.size() + 1);

    Spiel spiel;
    FormActivate(spiel, "01.01.2026");
    Coupbericht neustarts;  // every rule that restarted at least once
    {
        SCOPED_TRACE("nach dem Start");
        ErwarteGleich(Json::parse(log[0]), spiel);
    }
    // State carries over from line to line, so one deviation would spread to those after it; the
    // loop stops at the first, which the trace names.
    for (std::size_t i = 0; i < partie.size() && !HasFailure(); ++i) {
        SCOPED_TRACE("Zeile " + std::to_string(i + 1) + ": " + partie[i]);
        const std::optional<std::string> meldung = Spielen(spiel, partie[i], neustarts);
        const Json json = Json::parse(log[i + 1]);
        EXPECT_EQ(json.at("eingabe").get<std::string>(), partie[i]);
        // An accepted line must carry null, not an empty text.
        if (meldung) EXPECT_EQ(json.at("meldung").get<std::string>(), *meldung); else EXPECT_TRUE(json.at("meldung").is_null());
        ErwarteGleich(json, spiel);
    }

    // The game went through every kind of restart, so the log was checked
    // across them.
    EXPECT_TRUE(neustarts.Neustartgrenze);
    // A loop stopped early may leave these flags unset, so look at a deviating line first.
    EXPECT_TRUE(neustarts.Verlustgrenze);
    EXPECT_TRUE(neustarts.Gewinnstop);
}

}  // namespace
