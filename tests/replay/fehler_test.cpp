// What the program does with input it cannot play and options it does not
// know: exit status 2 and one line on standard error, never a crash.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wiedergabe.h"

namespace {

// Exactly one line, ending in a line end, naming the program.
void ErwarteEineFehlerzeile(const Programmlauf& lauf, const std::string& enthaelt)
{
    EXPECT_EQ(lauf.Status, 2);
    ASSERT_FALSE(lauf.Fehler.empty());
    EXPECT_EQ(lauf.Fehler.find('\n'), lauf.Fehler.size() - 1) << lauf.Fehler;
    EXPECT_TRUE(lauf.Fehler.starts_with("tarvello-replay: ")) << lauf.Fehler;
    EXPECT_NE(lauf.Fehler.find(enthaelt), std::string::npos) << lauf.Fehler;
}

TEST(WiedergabeFehler, DateiFehlt)
{
    const Programmlauf lauf = Wiedergabe({"/gibt/es/nicht.txt"});
    ErwarteEineFehlerzeile(lauf, "'/gibt/es/nicht.txt'");
    EXPECT_EQ(lauf.Ausgabe, "");
}

// A name with control characters is shown with escapes: the message stays
// one line that cannot colour or move the terminal.
TEST(WiedergabeFehler, NameMitSteuerzeichen)
{
    const Programmlauf lauf = Wiedergabe({"/gibt/es/\x1B[31mnicht\n.txt"});
    ErwarteEineFehlerzeile(lauf, "'/gibt/es/\\x1B[31mnicht\\n.txt'");
    const Programmlauf diagramm = Wiedergabe({"--diagramm", "saldo\x7F.gif"});
    ErwarteEineFehlerzeile(diagramm, "'saldo\\x7F.gif' muss auf .png oder .svg enden");
}

TEST(WiedergabeFehler, VerzeichnisStattDatei)
{
    const Programmlauf lauf = Wiedergabe({"--json", "/"});
    ErwarteEineFehlerzeile(lauf, "Verzeichnis");
    EXPECT_EQ(lauf.Ausgabe, "");
}

struct Optionenfall {
    std::vector<std::string> argumente;
    std::string meldung;
};

class WiedergabeOptionen : public ::testing::TestWithParam<Optionenfall> {};

TEST_P(WiedergabeOptionen, WerdenAbgelehnt)
{
    const Programmlauf lauf = Wiedergabe(GetParam().argumente, "7\n");
    ErwarteEineFehlerzeile(lauf, GetParam().meldung);
    EXPECT_EQ(lauf.Ausgabe, "");
}

INSTANTIATE_TEST_SUITE_P(Falsch, WiedergabeOptionen,
                         ::testing::Values(Optionenfall{{"--jsn"}, "'--jsn'"}, Optionenfall{{"-j"}, "'-j'"},
                                           Optionenfall{{"--json", "a.txt", "b.txt"}, "'b.txt'"},
                                           Optionenfall{{"-", "-"}, "mehr als eine Datei"},
                                           // A name echoed cannot set the terminal's title.
                                           Optionenfall{{"--diagramm", "nodir/\x1B]0;x\ax.png"},
                                                        "'nodir/\\x1B]0;x\\x07x.png' kann nicht geschrieben"},
                                           // Repeated: one of the two would be dropped.
                                           Optionenfall{{"--diagramm", "a.png", "--diagramm=b.png"},
                                                        "Option '--diagramm' ist mehrfach angegeben"},
                                           Optionenfall{{"--json", "--json"}, "Option '--json' ist mehrfach"},
                                           Optionenfall{{"--diagramm", "a.png", "--groesse", "400x300",
                                                         "--groesse", "500x300"},
                                                        "Option '--groesse' ist mehrfach"}));

TEST(WiedergabeAufruf, HilfeUndStandardeingabe)
{
    const Programmlauf hilfe = Wiedergabe({"--help"});
    EXPECT_EQ(hilfe.Status, 0);
    EXPECT_TRUE(hilfe.Ausgabe.starts_with("Aufruf: tarvello-replay [--json] [--zahlen] [--statistik]\n"));

    // "-" and "--" are standard input and the end of the options.
    const Programmlauf strich = Wiedergabe({"--json", "--", "-"}, "7\n");
    EXPECT_EQ(strich.Status, 0) << strich.Fehler;
    EXPECT_EQ(Zeilen(strich.Ausgabe).size(), 2u);
}

// A line that is not valid UTF-8 stops the run there: the lines before it
// are played and written, the line is named on standard error.
class WiedergabeUtf8 : public ::testing::TestWithParam<std::string> {};

TEST_P(WiedergabeUtf8, UngueltigeZeileBeendetMitStatus2)
{
    const std::string eingabe = "1\n2\n" + GetParam() + "\n4\n";
    const Programmlauf json = Wiedergabe({"--json"}, eingabe);
    ErwarteEineFehlerzeile(json, "Zeile 3 ist kein gültiges UTF-8");
    EXPECT_EQ(Zeilen(json.Ausgabe).size(), 3u);  // the start and lines 1 and 2

    const Programmlauf tabelle = Wiedergabe({}, eingabe);
    ErwarteEineFehlerzeile(tabelle, "Zeile 3 ist kein gültiges UTF-8");
    EXPECT_EQ(Zeilen(tabelle.Ausgabe).size(), 3u);  // the header and lines 1 and 2, no summary
}

INSTANTIATE_TEST_SUITE_P(Bytes, WiedergabeUtf8,
                         ::testing::Values("\xFF", "7\x80", "\xC3", "\xC0\xAF", "\xED\xA0\x80",
                                           "\xF4\x90\x80\x80", "Zürich\xE2\x82",
                                           std::string(20, '7') + "\xFE"));

}  // namespace
