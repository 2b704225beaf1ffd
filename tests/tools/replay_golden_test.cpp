// Long recorded permanences against the outputs they gave when they were
// recorded: every byte of the table and of the state log must stay as it is,
// whatever is reworked underneath. The inputs mix rejected entries,
// directives, both games, start balances at the ends of their range and
// restarts of every rule; one has CRLF line ends, one a byte order mark.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "programmlauf.h"

namespace {

std::string DateiLesen(const std::filesystem::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    EXPECT_TRUE(datei) << pfad;
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

struct Aufnahme {
    const char* Permanenz;
    const char* Option;   // "" for the table
    const char* Ergebnis;
};

class WiedergabeAufnahme : public testing::TestWithParam<Aufnahme> {};

TEST_P(WiedergabeAufnahme, GibtByteFuerByteDieAufgenommeneAusgabe)
{
    const std::filesystem::path ordner = TARVELLO_GOLDEN_DIR;
    const Aufnahme& aufnahme = GetParam();
    std::vector<std::string> argumente;
    if (*aufnahme.Option) argumente.emplace_back(aufnahme.Option);
    argumente.push_back((ordner / aufnahme.Permanenz).string());

    const Programmlauf lauf = Programmlauf::Starten(argumente);
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehler;
    EXPECT_EQ(lauf.Fehler, "");
    // Compared as a whole, but reported by its first differing line.
    const std::string erwartet = DateiLesen(ordner / aufnahme.Ergebnis);
    if (lauf.Ausgabe != erwartet) {
        const auto ist = Zeilen(lauf.Ausgabe), soll = Zeilen(erwartet);
        std::size_t i = 0;
        while (i < ist.size() && i < soll.size() && ist[i] == soll[i]) ++i;
        FAIL() << aufnahme.Ergebnis << ": first difference in output line " << i + 1 << "\n  is:     "
               << (i < ist.size() ? ist[i] : "<end>") << "\n  wanted: " << (i < soll.size() ? soll[i] : "<end>");
    }
}

std::string Name(const testing::TestParamInfo<Aufnahme>& info)
{
    std::string name = info.param.Ergebnis;
    for (char& c : name)
        if (c == '.') c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Aufnahmen, WiedergabeAufnahme,
                         testing::Values(Aufnahme{"gemischt.txt", "", "gemischt.tabelle"},
                                         Aufnahme{"gemischt.txt", "--json", "gemischt.jsonl"},
                                         Aufnahme{"favoriten.txt", "", "favoriten.tabelle"},
                                         Aufnahme{"favoriten.txt", "--json", "favoriten.jsonl"},
                                         Aufnahme{"grenzen.txt", "", "grenzen.tabelle"},
                                         Aufnahme{"grenzen.txt", "--json", "grenzen.jsonl"}),
                         Name);

}  // namespace
