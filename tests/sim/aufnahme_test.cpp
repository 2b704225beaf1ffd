// Simulator runs against the report and the JSON lines they gave when they
// were recorded: every byte must stay as it is, whatever is reworked
// underneath. The runs cover the default game, both games with a start
// balance and a ruin level, the favourites game alone with a start balance
// at the end of its range, no game at all (nothing staked), both session
// stops, a comparison of four variants (one staking nothing), and a map of
// max-loss settings and loss stops with its second look.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "support/programmlauf.h"

namespace {

struct Aufnahme {
    std::vector<std::string> Optionen;
    const char* Name;  // of the recorded files: NAME.bericht and NAME.jsonl
};

// The case as CTest's list shows it: the options.
void PrintTo(const Aufnahme& aufnahme, std::ostream* aus)
{
    for (const std::string& option : aufnahme.Optionen) *aus << (&option == &aufnahme.Optionen.front() ? "" : " ") << option;
}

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

std::string Name(const testing::TestParamInfo<Aufnahme>& info)
{
    return info.param.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Aufnahmen, SimAufnahme,
    testing::Values(Aufnahme{{"--seed", "1", "--sitzungen", "1000", "--coups", "500"}, "sim_standard"},
                    Aufnahme{{"--seed", "7", "--sitzungen", "800", "--coups", "400", "--spiele", "2/3,favoriten",
                              "--anfangssaldo", "500", "--ruin", "250"},
                             "sim_beide"},
                    Aufnahme{{"--seed", "2026", "--sitzungen", "200", "--coups", "5000", "--spiele", "favoriten",
                              "--anfangssaldo=-1000000000", "--ruin=-2147483648"},
                             "sim_favoriten"},
                    Aufnahme{{"--seed", "3", "--sitzungen", "50", "--coups", "100", "--spiele", "keine"}, "sim_keine"},
                    Aufnahme{{"--seed", "11", "--sitzungen", "300", "--coups", "400", "--sitzungsgewinn", "80",
                              "--sitzungsverlust", "120", "--anfangssaldo", "300"},
                             "sim_stopps"},
                    Aufnahme{{"--seed", "12", "--sitzungen", "200", "--coups", "300", "--variante", "spiele=2/3",
                              "--variante", "spiele=2/3,favoriten anfangssaldo=500", "--variante", "spiele=keine",
                              "--variante", "sitzungsverlust=100"},
                             "sim_vergleich"},
                    Aufnahme{{"--seed", "13", "--sitzungen", "150", "--coups", "300", "--maxverlust", "60",
                              "--sitzungsverlust", "80", "--raster",
                              "maxverlust=30..90/30", "--raster", "sitzungsverlust=40..120/40"},
                             "sim_raster"}),
    Name);

}  // namespace
