// The state log (--json) end to end: the program is run as a user would run
// it, and its output is read back as JSON.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "sitzung/dialoge.h"
#include "core/eingabefehler.h"
#include "sitzung/form1.h"
#include "core/spiel.h"
#include "json_werte.h"
#include "wiedergabe.h"

namespace {

using tarvello::Spiel;

// `meldung`: what standard error is to show, a hint at most.
std::vector<Json> Protokoll(const std::string& eingabe, const std::string& meldung = "")
{
    const Programmlauf lauf = Wiedergabe({"--json"}, eingabe);
    EXPECT_EQ(lauf.Status, 0) << lauf.Fehler;
    EXPECT_EQ(lauf.Fehler, meldung);
    std::vector<Json> zeilen;
    for (const std::string& zeile : Zeilen(lauf.Ausgabe)) zeilen.push_back(Json::parse(zeile));
    return zeilen;
}

std::vector<std::int64_t> Zahlen(const Json& feld)
{
    std::vector<std::int64_t> zahlen;
    for (const Json& element : Feld(feld)) zahlen.push_back(Zahl(element));
    return zahlen;
}

// A short game: a rejected entry, a win that passes the win stop (restart 34),
// a lower start balance that leaves the balance under the restart threshold
// (restart 32 at the next coup), and the favourites game switched on.
TEST(WiedergabeJson, SpieltEingabenDirektivenUndNeustarts)
{
    const auto log = Protokoll("1\n2\nx\n3\n4\n5\n3\n!Anfangssaldo 500\n!Favoritenspiel an\n7\n");
    ASSERT_EQ(log.size(), 11u);  // the start, then one line per line read

    const Json& start = log[0];
    EXPECT_TRUE(start.at("eingabe").is_null());
    EXPECT_TRUE(start.at("meldung").is_null());
    EXPECT_EQ(start.at("Edit1").get<std::string>(), "00");
    EXPECT_EQ(Zahl(start.at("Spielstand").at("Verlustgrenze")), 900);
    EXPECT_EQ(start.at("Permanenzanzeige").at(0).at(1).get<std::string>(), "clWindowText");

    const Json& abgelehnt = log[3];
    EXPECT_EQ(abgelehnt.at("eingabe").get<std::string>(), "x");
    EXPECT_EQ(abgelehnt.at("meldung").get<std::string>(), "'x' ist kein gültiger Integerwert.");
    EXPECT_EQ(abgelehnt.at("Edit1").get<std::string>(), "x");  // left in the field for correction
    EXPECT_EQ(Zahl(abgelehnt.at("Spielstand").at("CoupZaehler")), 2);
    EXPECT_EQ(abgelehnt.at("Label99").get<std::string>(), "2");

    const Json& nachX = log[4];
    EXPECT_EQ(nachX.at("Edit1").get<std::string>(), "");  // the next line replaced the text and was confirmed
    EXPECT_EQ(Zahl(nachX.at("Spielstand").at("CoupZaehler")), 3);

    const Json& bet = log[6];
    EXPECT_EQ(Zahlen(bet.at("Feldmarken")), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(bet.at("Label32").get<std::string>(), "5");
    EXPECT_EQ(bet.at("Satzanzeige").at(0).get<std::string>(), "5");

    const Json& gewinnstop = log[7];
    EXPECT_EQ(Zahl(gewinnstop.at("Spielstand").at("Gewinn")), 36);
    EXPECT_EQ(Zahl(gewinnstop.at("Spielstand").at("Endsaldo")), 1031);
    EXPECT_EQ(Zahl(gewinnstop.at("Spielstand").at("Neustartgrenze")), 931);
    EXPECT_EQ(Zahlen(gewinnstop.at("Spielstand").at("Permanenz")), std::vector<std::int64_t>(51, 37));
    EXPECT_TRUE(Feld(gewinnstop.at("Feldmarken")).empty());
    EXPECT_EQ(gewinnstop.at("Label39").get<std::string>(), "36");
    EXPECT_EQ(gewinnstop.at("Label36").get<std::string>(), "1031");

    const Json& saldo = log[8];
    EXPECT_TRUE(saldo.at("meldung").is_null());
    EXPECT_EQ(saldo.at("Label30").get<std::string>(), "500");
    EXPECT_EQ(Zahl(saldo.at("Spielstand").at("Anfangssaldo")), 500);
    EXPECT_EQ(Zahl(saldo.at("Spielstand").at("Endsaldo")), 531);
    EXPECT_EQ(saldo.at("Label36").get<std::string>(), "1031");  // until the next coup

    const Json& auswahl = log[9].at("Spielauswahl");
    EXPECT_TRUE(auswahl.at("2/3 Gesetz").get<bool>());
    EXPECT_TRUE(auswahl.at("Favoritenspiel").get<bool>());

    const Json& neustart = log[10];
    EXPECT_EQ(Zahl(neustart.at("Spielstand").at("Endsaldo")), 531);
    EXPECT_EQ(Zahl(neustart.at("Spielstand").at("Neustartgrenze")), 431);
    EXPECT_EQ(neustart.at("Label30").get<std::string>(), "500");
}

// The max-loss dialog as a directive: the loss limit follows at once, a
// refused text leaves everything as it was, and the restart after the win
// stop puts its threshold the accepted loss below the balance; a later
// start balance moves the limit along.
TEST(WiedergabeJson, MaximalerVerlustWieDerDialog)
{
    const auto log = Protokoll("!Maximaler Verlust 50\n!Maximaler Verlust 0\n!Maximaler Verlust abc\n1\n2\n3\n4\n5\n3\n"
                               "!Anfangssaldo 500\n");
    ASSERT_EQ(log.size(), 11u);

    const Json& gesetzt = log[1].at("Spielstand");
    EXPECT_TRUE(log[1].at("meldung").is_null());
    EXPECT_EQ(Zahl(gesetzt.at("MaxVerlust")), 50);
    EXPECT_EQ(Zahl(gesetzt.at("Verlustgrenze")), 950);

    EXPECT_EQ(log[2].at("meldung").get<std::string>(), "Der maximale Verlust muss zwischen 1 und 1000000000 liegen.");
    EXPECT_EQ(log[3].at("meldung").get<std::string>(), "'abc' ist kein gültiger Integerwert.");
    for (const std::size_t zeile : {2u, 3u}) EXPECT_EQ(log[zeile].at("Spielstand"), log[1].at("Spielstand")) << zeile;

    const Json& gewinnstop = log[9].at("Spielstand");
    EXPECT_EQ(Zahl(gewinnstop.at("Endsaldo")), 1031);
    EXPECT_EQ(Zahl(gewinnstop.at("Neustartgrenze")), 981);
    EXPECT_EQ(Zahl(gewinnstop.at("MaxVerlust")), 50);

    EXPECT_EQ(Zahl(log[10].at("Spielstand").at("Verlustgrenze")), 450);
}

TEST(WiedergabeJson, SchluesselInDerFestenReihenfolge)
{
    const auto log = Protokoll("7\n");
    const std::vector<std::string> oben{"eingabe", "meldung", "Spielstand", "Feldmarken", "Satzanzeige",
                                        "Permanenzanzeige", "Spielauswahl", "Label30", "Label32", "Label36",
                                        "Label39", "Label99", "Edit1"};
    const std::vector<std::string> spielstand{
        "Satzzahlen", "Permanenz", "EinsatzCoup", "Gewinn", "Anfangssaldo", "MaxVerlust", "Endsaldo",
        "CoupZaehler", "Gesamteinsatz", "Satzsignal7", "Satzsignal6", "Satzsignal5", "Zwillingszaehler",
        "EndsaldoOhneGewinn", "Neustartgrenze", "Gewinnstop", "Verlustgrenze", "EndsaldoInclGewinn"};
    const auto schluessel = [](const Json& objekt) {
        std::vector<std::string> namen;
        for (const auto& [name, wert] : objekt.get_ref<const Json::object_t&>()) namen.push_back(name);
        return namen;
    };
    for (const Json& zeile : log) {
        EXPECT_EQ(schluessel(zeile), oben);
        EXPECT_EQ(schluessel(zeile.at("Spielstand")), spielstand);
        EXPECT_EQ(Feld(zeile.at("Spielstand").at("Satzzahlen")).size(), 37u);
        EXPECT_EQ(Feld(zeile.at("Spielstand").at("Permanenz")).size(), 51u);
        EXPECT_EQ(Feld(zeile.at("Spielstand").at("Zwillingszaehler")).size(), 37u);
        EXPECT_EQ(Feld(zeile.at("Satzanzeige")).size(), 7u);
        EXPECT_EQ(Feld(zeile.at("Permanenzanzeige")).size(), 12u);
    }
}

// Whatever the entry holds comes back unchanged from the JSON, in the entry,
// in the message and in the input field.
TEST(WiedergabeJson, JederTextKommtUnveraendertZurueck)
{
    const std::vector<std::string> texte{
        "\"7\"", "a\\b", "\\u0041", "tab\there", std::string("nul\0x", 5), "\x01\x1f\x7f", "\b\f",
        "Zürich € 𝄞 日本", "'", "{\"eingabe\":1}",
    };
    std::string eingabe;
    for (const std::string& text : texte) eingabe += text + '\n';

    const auto log = Protokoll(eingabe);
    ASSERT_EQ(log.size(), texte.size() + 1);
    for (std::size_t i = 0; i < texte.size(); ++i) {
        SCOPED_TRACE(i);
        const Json& zeile = log[i + 1];
        EXPECT_EQ(zeile.at("eingabe").get<std::string>(), texte[i]);
        EXPECT_EQ(zeile.at("Edit1").get<std::string>(), texte[i]);
        EXPECT_EQ(zeile.at("meldung").get<std::string>(), "'" + texte[i] + "' ist kein gültiger Integerwert.");
    }
}

// LF and CRLF end lines; a CR anywhere else is text. A byte order mark at the
// start is no part of the first entry; the last line needs no line end; a
// line far longer than the reading buffer arrives whole.
TEST(WiedergabeJson, ZeilenendenBomUndLangeZeilen)
{
    const std::string lang(300'000, '7');
    // "3\r4" holds two numbers, as a list would.
    const auto log = Protokoll("\xEF\xBB\xBF" "1\r\n2\n\r\n3\r4\n" + lang + "\n\xEF\xBB\xBF" "5\n6",
                               "tarvello-replay: Hinweis: 1 Zeile mit mehreren Zahlen wurde als Eingabe abgelehnt; "
                               "für eine Zahlenliste: --zahlen\n");
    std::vector<std::string> gelesen;
    for (std::size_t i = 1; i < log.size(); ++i) gelesen.push_back(log[i].at("eingabe").get<std::string>());
    EXPECT_EQ(gelesen, (std::vector<std::string>{"1", "2", "", "3\r4", lang, "\xEF\xBB\xBF" "5", "6"}));
    EXPECT_EQ(Zahl(log.back().at("Spielstand").at("CoupZaehler")), 3);
}

// Each number once, so that each stands at the top of the history column in
// its colour: the wheel's 18 red numbers red, the zero lime, the rest black.
TEST(WiedergabeJson, HistorieInDenFarbenDesKessels)
{
    // Without a game nothing is bet, so no restart empties the column.
    std::string eingabe = "!2/3 Gesetz aus\n";
    for (int zahl = 0; zahl <= 36; ++zahl) eingabe += std::to_string(zahl) + '\n';
    const auto log = Protokoll(eingabe);
    ASSERT_EQ(log.size(), 39u);

    const std::vector<int> rot{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    for (int zahl = 0; zahl <= 36; ++zahl) {
        const bool istRot = std::find(rot.begin(), rot.end(), zahl) != rot.end();
        const std::string erwartet = zahl == 0 ? "clLime" : istRot ? "clRed" : "clBlack";
        const Json& oben = log[static_cast<std::size_t>(zahl) + 2].at("Permanenzanzeige").at(0);
        EXPECT_EQ(oben.at(0).get<std::string>(), std::to_string(zahl));
        EXPECT_EQ(oben.at(1).get<std::string>(), erwartet) << zahl;
    }
}

}  // namespace
