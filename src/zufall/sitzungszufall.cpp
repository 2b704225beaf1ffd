/*
 * Gives session n its own block of four consecutive SplitMix64 outputs.
 */
#include "zufall/sitzungszufall.h"

namespace tarvello::zufall {

Xoshiro256ss Sitzungszufall(std::uint64_t seed, std::uint64_t nummer)
{
    // Session 1 takes outputs 1 to 4, session 2 takes 5 to 8.
    const std::uint64_t erste = 4 * nummer - 3;
    return Xoshiro256ss({SplitMix64Ausgabe(seed, erste), SplitMix64Ausgabe(seed, erste + 1),
                         SplitMix64Ausgabe(seed, erste + 2), SplitMix64Ausgabe(seed, erste + 3)});
}

}  // namespace tarvello::zufall
