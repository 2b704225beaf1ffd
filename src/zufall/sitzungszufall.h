#pragma once

#include <cstdint>

#include "zufall/xoshiro256ss.h"

namespace tarvello::zufall {

// The generator of session `nummer` (from 1) of a simulation with this seed:
// its state is SplitMix64's outputs 4n-3 to 4n, so that each session starts
// on its own, whichever thread plays it and whatever ran before.
Xoshiro256ss Sitzungszufall(std::uint64_t seed, std::uint64_t nummer);

}  // namespace tarvello::zufall
