// Long recorded permanences against the outputs they gave when they were
// recorded: every byte of the table, the state log and the statistics must
// stay as it is, whatever is reworked underneath. The inputs mix rejected
// entries, directives, both games, start balances at the ends of their
// range and restarts of every rule; one has CRLF line ends, one a byte
// order mark; the list carries a header, comments, every separator and a
// suspicious repeat.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "aufnahmen.h"
#include "wiedergabe.h"

namespace {

using namespace wiedergabe;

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

INSTANTIATE_TEST_SUITE_P(Aufnahmen, WiedergabeAufnahme, testing::ValuesIn(Aufnahmen),
                         [](const testing::TestParamInfo<Aufnahme>& fall) { return Fallname(fall.param); });

}  // namespace
