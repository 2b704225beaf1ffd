#pragma once

#include <cstdint>
#include <vector>

#include "zufall/xoshiro256ss.h"

namespace tarvello::simulation {

// The spins of one session, drawn once and shared by every variant of a
// comparison: the same stream a single run draws, kept as far as the
// longest variant has asked for it, so that a variant that stops early
// uses a prefix and none draws a spin twice.
class Zahlenvorrat {
public:
    // Session `nummer` (from 1) of `seed`; forgets the previous session's spins.
    void Neu(std::uint64_t seed, std::uint64_t nummer);

    // The spin of coup `index` + 1.
    std::uint32_t Zahl(std::size_t index)
    {
        while (index >= zahlen_.size()) Ziehen();
        return zahlen_[index];
    }

private:
    void Ziehen();

    zufall::Xoshiro256ss zufall_{{1, 0, 0, 0}};
    std::vector<std::uint8_t> zahlen_;
};

}  // namespace tarvello::simulation
