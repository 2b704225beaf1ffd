#pragma once

#include <cstdint>

#include "backtest/neustartzaehler.h"
#include "simulation/sitzungsstopps.h"

namespace tarvello::simulation {

// What one simulated session came to.
struct Sitzungsbilanz {
    std::uint64_t Nummer = 0;        // counted from 1
    std::int32_t Anfangssaldo = 0;   // the balance before the first coup
    std::int32_t Endsaldo = 0;       // the balance after the last coup
    std::int64_t Einsatz = 0;        // all stakes settled
    std::int64_t Gewinn = 0;         // all wins
    std::int64_t TiefsterFall = 0;   // deepest fall of the balance below its highest level so far
    backtest::Neustartzaehler<std::int64_t> Neustarts;
    bool Ruiniert = false;           // the balance was at or below the ruin level after some coup
    std::uint32_t Coups = 0;         // coups played: fewer than the run's when a stop ended it
    Sitzungsende Ende = Sitzungsende::Durchgespielt;
    // Whether the session was played with a stop: then its line tells its
    // coups and its end, so that the line reads alone.
    bool MitStopps = false;
    // Its variant in a comparison (from 1); 0 in a single run.
    std::uint32_t Variante = 0;

    // Won minus staked: how far the session ended above its start balance.
    std::int64_t Ergebnis() const { return Gewinn - Einsatz; }
};

}  // namespace tarvello::simulation
