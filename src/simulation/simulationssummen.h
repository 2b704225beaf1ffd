#pragma once

#include <cstdint>
#include <map>

#include "backtest/neustartzaehler.h"
#include "rahmen/int128.h"
#include "simulation/sitzungsbilanz.h"

namespace tarvello::simulation {

using rahmen::Int128;

// The totals over the sessions of a run, all in integers: adding them up
// gives the same figures in any order, so that every thread can keep its
// own and the sum does not depend on how many threads ran. Sums of
// products are kept for the standard errors.
struct Simulationssummen {
    std::uint64_t Sitzungen = 0;
    std::uint64_t Coups = 0;        // played, fewer than ordered when stops ended sessions
    std::int32_t Anfangssaldo = 0;  // the same for every session
    Int128 Ergebnis = 0;            // won minus staked
    Int128 ErgebnisQuadrate = 0;
    Int128 Einsatz = 0;
    Int128 EinsatzQuadrate = 0;
    Int128 EinsatzMalErgebnis = 0;
    Int128 Gewinn = 0;
    std::uint64_t Vorne = 0;     // ended above the start balance
    std::uint64_t Gleich = 0;    // ended at it
    std::uint64_t Hinten = 0;    // ended below it
    std::uint64_t Ruiniert = 0;
    std::uint64_t Gewinnstopps = 0;  // sessions ended by the player's win stop
    std::uint64_t Verluststopps = 0; // by the loss stop
    Int128 TiefsterFall = 0;     // sum over the sessions
    std::int64_t SchlimmsterFall = 0;
    backtest::Neustartzaehler<Int128> Neustarts;
    // How many sessions ended at each final balance: exact percentiles in
    // memory bounded by the range of final balances. Only while
    // EndsaldenZaehlen: a map's cells, whose percentiles no report shows,
    // keep none, and their memory stays the same for any number of sessions.
    std::map<std::int32_t, std::uint64_t> Endsalden;
    bool EndsaldenZaehlen = true;

    void Zaehlen(const Sitzungsbilanz& sitzung);
    void Dazu(const Simulationssummen& andere);
};

// The smallest value at or below which at least `prozent` percent of the
// counted values lie (nearest rank: the value at position ceil(p N / 100)
// of the N sorted values, counted from 1; for an even N the median is the
// lower of the two middle values); 0 < prozent <= 100.
std::int32_t Perzentil(const std::map<std::int32_t, std::uint64_t>& anzahlen, unsigned prozent);

}  // namespace tarvello::simulation
