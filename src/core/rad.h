#pragma once

#include <cstdint>

namespace tarvello {

// The 18 red numbers of the single-zero wheel; the other numbers from 1 to 36
// are black and the zero is green.
constexpr bool IstRot(std::int32_t zahl)
{
    switch (zahl) {
    case 1: case 3: case 5: case 7: case 9: case 12: case 14: case 16: case 18:
    case 19: case 21: case 23: case 25: case 27: case 30: case 32: case 34: case 36:
        return true;
    default:
        return false;
    }
}

}  // namespace tarvello
