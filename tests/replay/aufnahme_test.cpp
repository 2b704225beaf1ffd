// Long recorded permanences against the outputs they gave when they were
// recorded: every byte of the table, the state log and the statistics must
// stay as it is, whatever is reworked underneath. The inputs mix rejected
// entries, directives, both games, start balances at the ends of their
// range and restarts of every rule; one has CRLF line ends, one a byte
// order mark; the list carries a header, comments, every separator and a
// suspicious repeat.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "wiedergabe.h"

namespace {

struct Aufnahme {
    const char* Permanenz;
    std::vector<std::string> Optionen;
    const char* Ergebnis;
    int ZahlenlistenZeilen = 0;  // rejected lines with several numbers ("3,5"): the hint on standard error
};

std::string Hinweis(int zeilen)
{
    if (zeilen == 0) return "";
    return "tarvello-replay: Hinweis: " + std::to_string(zeilen) +
           (zeilen == 1 ? " Zeile mit mehreren Zahlen wurde" : " Zeilen mit mehreren Zahlen wurden") +
           " als Eingabe abgelehnt; für eine Zahlenliste: --zahlen\n";
}

// The case as CTest's list shows it: the options and the recorded file.
void PrintTo(const Aufnahme& aufnahme, std::ostream* aus)
{
    for (const std::string& option : aufnahme.Optionen) *aus << option << ' ';
    *aus << aufnahme.Ergebnis;
}

class WiedergabeAufnahme : public testing::TestWithParam<Aufnahme> {};

TEST_P(WiedergabeAufnahme, GibtByteFuerByteDieAufgenommeneAusgabe)
{
    const std::filesystem::path ordner = TARVELLO_GOLDEN_DIR;
    const Aufnahme& aufnahme = GetParam();
    std::vector<std::string> argumente = aufnahme.Optionen;
    argumente.push_back((ordner / aufnahme.Permanenz).string());

    const Programmlauf lauf = Wiedergabe(argumente);
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehler;
    EXPECT_EQ(lauf.Fehler, Hinweis(aufnahme.ZahlenlistenZeilen));
    EXPECT_TRUE(WieAufgenommen(lauf.Ausgabe, ordner / aufnahme.Ergebnis));
}

std::string Name(const testing::TestParamInfo<Aufnahme>& info)
{
    std::string name = info.param.Ergebnis;
    for (char& c : name)
        if (c == '.') c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    Aufnahmen, WiedergabeAufnahme,
    testing::Values(Aufnahme{"gemischt.txt", {}, "gemischt.tabelle", 4},
                    Aufnahme{"gemischt.txt", {"--json"}, "gemischt.jsonl", 4},
                    Aufnahme{"favoriten.txt", {}, "favoriten.tabelle", 1},
                    Aufnahme{"favoriten.txt", {"--json"}, "favoriten.jsonl", 1},
                    Aufnahme{"grenzen.txt", {}, "grenzen.tabelle", 2},
                    Aufnahme{"grenzen.txt", {"--json"}, "grenzen.jsonl", 2},
                    Aufnahme{"liste.txt", {"--zahlen", "--statistik"}, "liste.statistik"},
                    Aufnahme{"liste.txt", {"--zahlen", "--statistik", "--json"}, "liste.statistik.jsonl"}),
    Name);

}  // namespace
