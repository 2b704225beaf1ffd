#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "simulation/sitzungsstopps.h"

namespace tarvello::simulation {

struct Simulationsauftrag;

// What every session of a run plays, worked out once from the order.
struct Simulationsplan {
    std::uint64_t Seed = 0;
    std::uint64_t Sitzungen = 0;     // of the whole run
    std::uint64_t ErsteSitzung = 1;  // the sessions this run plays, numbered as in the whole run
    std::uint64_t LetzteSitzung = 0;
    std::uint32_t Coups = 0;  // per session
    std::int32_t Ruin = 0;    // a balance at or below it after a coup ruins the session
    Sitzungsstopps Stopps;
    std::uint32_t Variante = 0;  // in a comparison, from 1; 0: a single run
    // The lines a session plays before its first spin, in the spelling of a
    // permanence file: the start-balance and the max-loss dialog, then the
    // game selection where it differs from the defaults. Each session file begins with them.
    std::vector<std::string> Vorspann;
    // The coups after which the fan chart takes the balance, ascending; 0
    // stands for the start. Empty: no chart.
    std::vector<std::uint32_t> Spalten;
    bool Permanenzen = false;  // keep each session's spins as text
    // Count the sessions per final balance, for the percentiles; a map's
    // cells do not (Simulationssummen::EndsaldenZaehlen).
    bool Endsalden = true;

    static Simulationsplan Aus(const Simulationsauftrag& auftrag, bool permanenzen);
};

// The coups at which a fan chart over `coups` coups samples the balance: the
// start, then at most `hoechstens` evenly spread coups, the last one included.
std::vector<std::uint32_t> Faecherspalten(std::uint32_t coups, std::uint32_t hoechstens);

}  // namespace tarvello::simulation
