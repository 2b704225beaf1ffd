#pragma once

#include <cstdint>

#include "core/coupbericht.h"

namespace tarvello::backtest {

// What one settled coup did, in plain values: what the statistics and the
// balance chart are fed with.
struct Coupwerte {
    std::int32_t Zahl = 0;          // the number that fell, 0 to 36
    std::int64_t Einsatz = 0;       // the stake this coup settled, in pieces
    std::int64_t Gewinn = 0;        // 0 or 36
    std::int64_t Saldo = 0;         // the balance after the coup
    std::int64_t Anfangssaldo = 0;  // the start balance in force
    Coupbericht Neustarts;          // the rules that restarted in this coup
    std::int64_t Zeile = 0;         // the line of the input it came from
};

}  // namespace tarvello::backtest
