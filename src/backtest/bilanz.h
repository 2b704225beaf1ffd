#pragma once

#include <cstdint>

#include "sitzung/sitzung.h"
#include "backtest/neustartzaehler.h"

namespace tarvello::backtest {

// Running totals over the lines played so far, added up from the outcomes
// of the session's commands.
struct Bilanz {
    std::int64_t Coups = 0;
    std::int64_t Abgelehnt = 0;   // rejected lines, entries and directives
    std::int64_t Eingesetzt = 0;  // stakes of all settled coups
    std::int64_t Gewonnen = 0;    // wins of all settled coups
    Neustartzaehler<std::int64_t> Neustarts;

    void Zaehlen(const Ergebnis& ergebnis)
    {
        Coups += ergebnis.Coup;
        Abgelehnt += !ergebnis.Angenommen;
        Eingesetzt += ergebnis.Einsatz;
        Gewonnen += ergebnis.Gewinn;
        Neustarts.Zaehlen(ergebnis.Neustarts);
    }
};

}  // namespace tarvello::backtest
