// Simulator runs against the report and the JSON lines they gave when they
// were recorded: every byte must stay as it is, whatever is reworked
// underneath. The runs cover the default game, both games with a start
// balance and a ruin level, the favourites game alone with a start balance
// at the end of its range, no game at all (nothing staked), both session
// stops, a comparison of four variants (one staking nothing), and a map of
// max-loss settings and loss stops with its second look.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "aufnahmen.h"
#include "support/programmlauf.h"

namespace {

using namespace simulator;

class SimAufnahme : public testing::TestWithParam<Aufnahme> {};

TEST_P(SimAufnahme, BerichtUndJsonZeilenByteFuerByte)
{
    const std::filesystem::path ordner = TARVELLO_GOLDEN_DIR;
    const Aufnahme& aufnahme = GetParam();
    for (const bool alsJson : {false, true}) {
        std::vector<std::string> argumente = aufnahme.Optionen;
        if (alsJson) argumente.push_back("--json");
        const Programmlauf lauf = Programmlauf::Starten(TARVELLO_SIM, argumente);
        ASSERT_EQ(lauf.Status, 0) << lauf.Fehler;
        EXPECT_EQ(lauf.Fehler, "");
        EXPECT_TRUE(WieAufgenommen(lauf.Ausgabe, ordner / (std::string(aufnahme.Name) + (alsJson ? ".jsonl" : ".bericht"))));
    }
}

INSTANTIATE_TEST_SUITE_P(Aufnahmen, SimAufnahme, testing::ValuesIn(Aufnahmen),
                         [](const testing::TestParamInfo<Aufnahme>& fall) { return std::string(fall.param.Name); });

}  // namespace
