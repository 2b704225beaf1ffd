#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bericht/posten.h"

namespace tarvello::backtest {
class Statistik;
}

namespace tarvello::bericht {

// The lines of the statistics report (--statistik), as the text report
// writes them and a window shows them; each carries its figures by their
// keys in the JSON line ({"statistik": {"system": …, "permanenz": …}}).

// "Statistik: Das System": stakes, hits, return and its standard error
// against the house's expectation, restarts, the deepest fall, the longest
// run without a hit.
std::vector<Posten> SystemPosten(const backtest::Statistik& statistik);
// "Statistik: Die Permanenz" above its table: the count, the chi-square
// test, the longest repeat.
std::vector<Posten> PermanenzPosten(const backtest::Statistik& statistik);
// The warning below the longest repeat when a fair wheel almost never
// gives it ("wahrscheinlich ein Erfassungsfehler: Zeile 24 prüfen").
std::optional<std::string> Erfassungswarnung(const backtest::Statistik& statistik);

// The table of the 37 numbers: one row per number, one cell per column.
struct Zelle {
    std::string Text;
    std::optional<double> Zahl;  // for sorting; nothing where the text says "nie" or "–"
};
inline constexpr std::array<std::string_view, 5> Zahlenspalten{"Zahl", "Anzahl", "Anteil", "Coups seit",
                                                              "längste Abwesenheit"};
using Zahlenzeile = std::array<Zelle, Zahlenspalten.size()>;
std::vector<Zahlenzeile> Zahlentafel(const backtest::Statistik& statistik);

}  // namespace tarvello::bericht
