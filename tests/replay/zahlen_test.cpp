// The list format (--zahlen) end to end: a permanence as casinos publish it,
// many numbers to a line, and the data errors that stop it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wiedergabe.h"

namespace {

// The JSON log without its "eingabe" keys: the states only.
std::vector<std::string> Zustaende(const std::string& protokoll)
{
    std::vector<std::string> zustaende;
    for (std::string zeile : Zeilen(protokoll)) {
        const std::size_t anfang = zeile.find("\"eingabe\":");
        const std::size_t ende = zeile.find(",\"meldung\":");
        if (anfang != std::string::npos && ende != std::string::npos) zeile.erase(anfang, ende - anfang);
        zustaende.push_back(zeile);
    }
    return zustaende;
}

// Every way of writing the list at once: a byte order mark and a header, a
// comment line, blank lines, CRLF, mixed and repeated separators, a
// directive with a comment behind it, a last line without line end.
const std::string Liste = "\xEF\xBB\xBF" "Permanenz Tisch 3\r\n"
                          "# von oben nach unten, ältester Coup zuerst\r\n"
                          "22,35;20 13\t6,,  0\r\n"
                          "\r\n"
                          "!Anfangssaldo 500  # neuer Anfangssaldo\r\n"
                          "7 # Kommentar hinter einer Zahl\n"
                          "!Favoritenspiel an\n"
                          "36;;32";
// The same entries, one to a line, in the typed format.
const std::string Getippt = "22\n35\n20\n13\n6\n0\n!Anfangssaldo 500\n7\n!Favoritenspiel an\n36\n32\n";

TEST(WiedergabeZahlen, SpieltWieDieselbenZahlenZeileFuerZeile)
{
    const Programmlauf liste = Wiedergabe({"--zahlen", "--json"}, Liste);
    ASSERT_EQ(liste.Status, 0) << liste.Fehler;
    EXPECT_EQ(liste.Fehler, "");
    const Programmlauf getippt = Wiedergabe({"--json"}, Getippt);
    ASSERT_EQ(getippt.Status, 0) << getippt.Fehler;
    // One line per number or directive, the same texts, the same states.
    EXPECT_EQ(liste.Ausgabe, getippt.Ausgabe);
    EXPECT_EQ(Zeilen(liste.Ausgabe).size(), 12u);
    EXPECT_NE(Zustaende(liste.Ausgabe).back().find("\"Anfangssaldo\":500"), std::string::npos);
}

TEST(WiedergabeZahlen, TabelleZeigtDieZeileDerDatei)
{
    const Programmlauf lauf = Wiedergabe({"--zahlen"}, Liste);
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehler;
    const std::vector<std::string> tabelle = Zeilen(lauf.Ausgabe);
    ASSERT_EQ(tabelle.size(), 13u);  // header, 11 rows, summary
    std::vector<std::string> zeilen, eingaben;
    for (std::size_t i = 1; i + 1 < tabelle.size(); ++i) {
        zeilen.push_back(tabelle[i].substr(0, 7));
        eingaben.push_back(tabelle[i].substr(18, 18));
    }
    EXPECT_EQ(zeilen, (std::vector<std::string>{"      3", "      3", "      3", "      3", "      3", "      3",
                                                 "      5", "      6", "      7", "      8", "      8"}));
    EXPECT_EQ(eingaben[6], "!Anfangssaldo 500 ");
    EXPECT_EQ(eingaben[10], "32                ");
    EXPECT_TRUE(tabelle.back().starts_with("Summe: 9 Coups, 0 abgelehnt,")) << tabelle.back();
}

struct Datenfehler {
    std::string eingabe;
    std::string meldung;
    std::size_t gespielt;  // entries played and written before it
};

class WiedergabeZahlenFehler : public ::testing::TestWithParam<Datenfehler> {};

// The run stops at the wrong entry with status 2 and one line naming where
// it is; what came before is played and written; no summary follows.
TEST_P(WiedergabeZahlenFehler, StopptMitZeileUndSpalte)
{
    const Datenfehler& fall = GetParam();
    const Programmlauf json = Wiedergabe({"--zahlen", "--json", "--statistik"}, fall.eingabe);
    EXPECT_EQ(json.Status, 2);
    EXPECT_EQ(json.Fehler, "tarvello-replay: " + fall.meldung + "\n");
    EXPECT_EQ(Zeilen(json.Ausgabe).size(), fall.gespielt + 1);  // and the state after start-up

    const Programmlauf tabelle = Wiedergabe({"--zahlen", "--statistik"}, fall.eingabe);
    EXPECT_EQ(tabelle.Status, 2);
    EXPECT_EQ(Zeilen(tabelle.Ausgabe).size(), fall.gespielt + 1);  // and the header
    EXPECT_EQ(tabelle.Ausgabe.find("Summe"), std::string::npos);
}

const std::string Rad = " ist keine Zahl des Rades (0 bis 36)";

INSTANTIATE_TEST_SUITE_P(
    Liste, WiedergabeZahlenFehler,
    ::testing::Values(
        // the American double zero is never the zero
        Datenfehler{"1,2,00,3\n", "Zeile 1, Spalte 5: '00'" + Rad, 2},
        Datenfehler{"1,2\n3, 07\n", "Zeile 2, Spalte 4: '07'" + Rad, 3},
        Datenfehler{"36\n37\n", "Zeile 2, Spalte 1: '37'" + Rad, 1},
        // a tab is one column; the byte order mark is none
        Datenfehler{"\xEF\xBB\xBF\t5;x\n", "Zeile 1, Spalte 4: 'x'" + Rad, 1},
        Datenfehler{"# Kommentar\r\n\r\n12.5\r\n", "Zeile 3, Spalte 1: '12.5'" + Rad, 0},
        Datenfehler{"+3\n", "Zeile 1, Spalte 1: '+3'" + Rad, 0},
        // a header only on the first line with content
        Datenfehler{"timeseries\n4\nZwischentitel\n", "Zeile 3, Spalte 1: 'Zwischentitel'" + Rad, 1},
        // control characters made visible, a long entry cut
        Datenfehler{"1\x01\n", "Zeile 1, Spalte 1: '1\xE2\x90\x81'" + Rad, 0},
        Datenfehler{"9 " + std::string(50, '1') + "\n",
                    "Zeile 1, Spalte 3: '" + std::string(20, '1') + "…'" + Rad, 1},
        Datenfehler{"1\r2\n", "Zeile 1, Spalte 1: '1\xE2\x90\x8D" "2'" + Rad, 0},
        // as in the table: a zero-width space or a direction override as "�"
        Datenfehler{"1\xE2\x80\x8B" "2\n", "Zeile 1, Spalte 1: '1\xEF\xBF\xBD" "2'" + Rad, 0},
        Datenfehler{"\xE2\x80\xAE" "12\n", "Zeile 1, Spalte 1: '\xEF\xBF\xBD" "12'" + Rad, 0},
        Datenfehler{"5\n!Favoritenspiel ja\n",
                    "Zeile 2: '!Favoritenspiel ja' ist keine Direktive (!Anfangssaldo, !Maximaler Verlust, !Favoritenspiel, !2/3 Gesetz)",
                    1},
        Datenfehler{"5\n!Anfangssaldo \xFF\n", "Zeile 2 ist kein gültiges UTF-8", 1}));

TEST(WiedergabeZahlen, LeereDateiUndNurKommentare)
{
    for (const std::string eingabe : {"", "\xEF\xBB\xBF", "# nichts\n\n  \n", "Kopf\n"}) {
        const Programmlauf lauf = Wiedergabe({"--zahlen", "--json"}, eingabe);
        EXPECT_EQ(lauf.Status, 0) << lauf.Fehler;
        EXPECT_EQ(Zeilen(lauf.Ausgabe).size(), 1u) << eingabe;
    }
}

struct Optionenfall {
    std::vector<std::string> argumente;
    std::string meldung;
};

class WiedergabeBacktestOptionen : public ::testing::TestWithParam<Optionenfall> {};

TEST_P(WiedergabeBacktestOptionen, WerdenAbgelehnt)
{
    const Programmlauf lauf = Wiedergabe(GetParam().argumente, "7\n");
    EXPECT_EQ(lauf.Status, 2);
    EXPECT_EQ(lauf.Ausgabe, "");
    EXPECT_TRUE(lauf.Fehler.starts_with("tarvello-replay: ")) << lauf.Fehler;
    EXPECT_NE(lauf.Fehler.find(GetParam().meldung), std::string::npos) << lauf.Fehler;
    EXPECT_EQ(lauf.Fehler.find('\n'), lauf.Fehler.size() - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Falsch, WiedergabeBacktestOptionen,
    ::testing::Values(Optionenfall{{"--diagramm"}, "braucht einen Wert"},
                      Optionenfall{{"--diagramm", "saldo.jpg"}, "'saldo.jpg' muss auf .png oder .svg enden"},
                      Optionenfall{{"--diagramm=saldo.png", "--groesse", "1200"}, "Größe '1200' ist ungültig"},
                      Optionenfall{{"--diagramm=saldo.png", "--groesse=20x600"}, "Größe '20x600' ist ungültig"},
                      Optionenfall{{"--diagramm=saldo.png", "--groesse=800x-600"}, "ungültig"},
                      Optionenfall{{"--groesse", "800x400"}, "nur zusammen mit '--diagramm'"}));

}  // namespace
