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
#include "json_lesen.h"
#include "programmlauf.h"

namespace {

using tarvello::Spiel;

std::vector<JsonWert> Protokoll(const std::string& eingabe)
{
    const Programmlauf lauf = Programmlauf::Starten({"--json"}, eingabe);
    EXPECT_EQ(lauf.Status, 0) << lauf.Fehler;
    EXPECT_EQ(lauf.Fehler, "");
    std::vector<JsonWert> zeilen;
    for (const std::string& zeile : Zeilen(lauf.Ausgabe)) zeilen.push_back(JsonWert::Lesen(zeile));
    return zeilen;
}

std::vector<std::int64_t> Zahlen(const JsonWert& feld)
{
    std::vector<std::int64_t> zahlen;
    for (const JsonWert& element : feld.Elemente()) zahlen.push_back(element.Zahl());
    return zahlen;
}

// A short game: a rejected entry, a win that passes the win stop (restart 34),
// a lower start balance that leaves the balance under the restart threshold
// (restart 32 at the next coup), and the favourites game switched on.
TEST(ReplayJson, SpieltEingabenDirektivenUndNeustarts)
{
    const auto log = Protokoll("1\n2\nx\n3\n4\n5\n3\n!Anfangssaldo 500\n!Favoritenspiel an\n7\n");
    ASSERT_EQ(log.size(), 11u);  // the start, then one line per line read

    const JsonWert& start = log[0];
    EXPECT_TRUE(start["eingabe"].IstNull());
    EXPECT_TRUE(start["meldung"].IstNull());
    EXPECT_EQ(start["Edit1"].Text(), "00");
    EXPECT_EQ(start["Spielstand"]["Verlustgrenze"].Zahl(), 900);
    EXPECT_EQ(start["Permanenzanzeige"][0][1].Text(), "clWindowText");

    const JsonWert& abgelehnt = log[3];
    EXPECT_EQ(abgelehnt["eingabe"].Text(), "x");
    EXPECT_EQ(abgelehnt["meldung"].Text(), "'x' ist kein gültiger Integerwert.");
    EXPECT_EQ(abgelehnt["Edit1"].Text(), "x");  // left in the field for correction
    EXPECT_EQ(abgelehnt["Spielstand"]["CoupZaehler"].Zahl(), 2);
    EXPECT_EQ(abgelehnt["Label99"].Text(), "2");

    const JsonWert& nachX = log[4];
    EXPECT_EQ(nachX["Edit1"].Text(), "");  // the next line replaced the text and was confirmed
    EXPECT_EQ(nachX["Spielstand"]["CoupZaehler"].Zahl(), 3);

    const JsonWert& bet = log[6];
    EXPECT_EQ(Zahlen(bet["Feldmarken"]), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(bet["Label32"].Text(), "5");
    EXPECT_EQ(bet["Satzanzeige"][0].Text(), "5");

    const JsonWert& gewinnstop = log[7];
    EXPECT_EQ(gewinnstop["Spielstand"]["Gewinn"].Zahl(), 36);
    EXPECT_EQ(gewinnstop["Spielstand"]["Endsaldo"].Zahl(), 1031);
    EXPECT_EQ(gewinnstop["Spielstand"]["Neustartgrenze"].Zahl(), 931);
    EXPECT_EQ(Zahlen(gewinnstop["Spielstand"]["Permanenz"]), std::vector<std::int64_t>(51, 37));
    EXPECT_TRUE(gewinnstop["Feldmarken"].Elemente().empty());
    EXPECT_EQ(gewinnstop["Label39"].Text(), "36");
    EXPECT_EQ(gewinnstop["Label36"].Text(), "1031");

    const JsonWert& saldo = log[8];
    EXPECT_TRUE(saldo["meldung"].IstNull());
    EXPECT_EQ(saldo["Label30"].Text(), "500");
    EXPECT_EQ(saldo["Spielstand"]["Anfangssaldo"].Zahl(), 500);
    EXPECT_EQ(saldo["Spielstand"]["Endsaldo"].Zahl(), 531);
    EXPECT_EQ(saldo["Label36"].Text(), "1031");  // until the next coup

    const JsonWert& auswahl = log[9]["Spielauswahl"];
    EXPECT_TRUE(auswahl["2/3 Gesetz"].Bool());
    EXPECT_TRUE(auswahl["Favoritenspiel"].Bool());

    const JsonWert& neustart = log[10];
    EXPECT_EQ(neustart["Spielstand"]["Endsaldo"].Zahl(), 531);
    EXPECT_EQ(neustart["Spielstand"]["Neustartgrenze"].Zahl(), 431);
    EXPECT_EQ(neustart["Label30"].Text(), "500");
}

TEST(ReplayJson, SchluesselInDerFestenReihenfolge)
{
    const auto log = Protokoll("7\n");
    const std::vector<std::string> oben{"eingabe", "meldung", "Spielstand", "Feldmarken", "Satzanzeige",
                                        "Permanenzanzeige", "Spielauswahl", "Label30", "Label32", "Label36",
                                        "Label39", "Label99", "Edit1"};
    const std::vector<std::string> spielstand{
        "Satzzahlen", "Permanenz", "EinsatzCoup", "Gewinn", "Anfangssaldo", "MaxVerlust", "Endsaldo",
        "CoupZaehler", "Gesamteinsatz", "Satzsignal7", "Satzsignal6", "Satzsignal5", "Zwillingszaehler",
        "EndsaldoOhneGewinn", "Neustartgrenze", "Gewinnstop", "Verlustgrenze", "EndsaldoInclGewinn"};
    const auto schluessel = [](const JsonWert& objekt) {
        std::vector<std::string> namen;
        for (const auto& [name, wert] : objekt.Eintraege()) namen.push_back(name);
        return namen;
    };
    for (const JsonWert& zeile : log) {
        EXPECT_EQ(schluessel(zeile), oben);
        EXPECT_EQ(schluessel(zeile["Spielstand"]), spielstand);
        EXPECT_EQ(zeile["Spielstand"]["Satzzahlen"].Elemente().size(), 37u);
        EXPECT_EQ(zeile["Spielstand"]["Permanenz"].Elemente().size(), 51u);
        EXPECT_EQ(zeile["Spielstand"]["Zwillingszaehler"].Elemente().size(), 37u);
        EXPECT_EQ(zeile["Satzanzeige"].Elemente().size(), 7u);
        EXPECT_EQ(zeile["Permanenzanzeige"].Elemente().size(), 12u);
    }
}

// Whatever the entry holds comes back unchanged from the JSON, in the entry,
// in the message and in the input field.
TEST(ReplayJson, JederTextKommtUnveraendertZurueck)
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
        const JsonWert& zeile = log[i + 1];
        EXPECT_EQ(zeile["eingabe"].Text(), texte[i]);
        EXPECT_EQ(zeile["Edit1"].Text(), texte[i]);
        // The engine's message ends at a NUL: it travels as the C string of
        // a std::runtime_error. The entry and the field keep it.
        if (texte[i].find('\0') == std::string::npos) {
            EXPECT_EQ(zeile["meldung"].Text(), "'" + texte[i] + "' ist kein gültiger Integerwert.");
        }
    }
}

// LF and CRLF end lines; a CR anywhere else is text. A byte order mark at the
// start is no part of the first entry; the last line needs no line end; a
// line far longer than the reading buffer arrives whole.
TEST(ReplayJson, ZeilenendenBomUndLangeZeilen)
{
    const std::string lang(300'000, '7');
    const auto log = Protokoll("\xEF\xBB\xBF" "1\r\n2\n\r\n3\r4\n" + lang + "\n\xEF\xBB\xBF" "5\n6");
    std::vector<std::string> gelesen;
    for (std::size_t i = 1; i < log.size(); ++i) gelesen.push_back(log[i]["eingabe"].Text());
    EXPECT_EQ(gelesen, (std::vector<std::string>{"1", "2", "", "3\r4", lang, "\xEF\xBB\xBF" "5", "6"}));
    EXPECT_EQ(log.back()["Spielstand"]["CoupZaehler"].Zahl(), 3);
}

// Each number once, so that each stands at the top of the history column in
// its colour: the wheel's 18 red numbers red, the zero lime, the rest black.
TEST(ReplayJson, HistorieInDenFarbenDesKessels)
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
        const JsonWert& oben = log[static_cast<std::size_t>(zahl) + 2]["Permanenzanzeige"][0];
        EXPECT_EQ(oben[0].Text(), std::to_string(zahl));
        EXPECT_EQ(oben[1].Text(), erwartet) << zahl;
    }
}

}  // namespace
