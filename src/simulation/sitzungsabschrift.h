#pragma once

#include <cstdint>
#include <string>

#include "simulation/sitzungsbilanz.h"

namespace tarvello::simulation {

struct Simulationsauftrag;

// One session of a simulation made again from its seed, in memory: what it
// came to, as the run reported it, and its spins, one per line as typed.
// Played through a backtest after the order's start balance and game
// selection, the spins end at the same balance.
struct Sitzungsabschrift {
    Sitzungsbilanz Bilanz;
    std::string Zahlen;

    // Session `nummer` (from 1) of the run `auftrag` describes.
    static Sitzungsabschrift Aus(const Simulationsauftrag& auftrag, std::uint64_t nummer);
};

}  // namespace tarvello::simulation
