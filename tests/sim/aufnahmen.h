#pragma once

// The recorded runs of tarvello-sim: the options and the name of the
// recorded report (NAME.bericht) and JSON lines (NAME.jsonl). The native
// program (aufnahme_test.cpp) and its WebAssembly entry for Node.js
// (tests/web) are checked on this one table.

#include <ostream>
#include <string>
#include <vector>

namespace simulator {

struct Aufnahme {
    std::vector<std::string> Optionen;
    const char* Name;  // of the recorded files: NAME.bericht and NAME.jsonl
};

// The case as CTest's list shows it: the options.
inline void PrintTo(const Aufnahme& aufnahme, std::ostream* aus)
{
    for (const std::string& option : aufnahme.Optionen) *aus << (&option == &aufnahme.Optionen.front() ? "" : " ") << option;
}

inline const std::vector<Aufnahme> Aufnahmen = {
    Aufnahme{{"--seed", "1", "--sitzungen", "1000", "--coups", "500"}, "sim_standard"},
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
             "sim_raster"},
};

}  // namespace simulator
