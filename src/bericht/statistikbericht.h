#pragma once

namespace tarvello::backtest {
class Statistik;
}

namespace tarvello::rahmen {
class Ausgabe;
}

namespace tarvello::bericht {

// The statistics for people, in German, after the table's summary line: a
// block on the system (stakes, hits, return and its standard error against
// the house's expectation, restarts, the deepest fall, the longest run
// without a hit) and a block on the permanence (each number's count and
// absence, the chi-square test, the longest repeat). Numbers right-aligned,
// in German formats.
void StatistikAlsText(const backtest::Statistik& statistik, rahmen::Ausgabe& aus);

// The same figures as one JSON line {"statistik": {...}} for the state log;
// a figure that the input leaves undefined (no stake, too few coups) is null.
void StatistikAlsJson(const backtest::Statistik& statistik, rahmen::Ausgabe& aus);

}  // namespace tarvello::bericht
