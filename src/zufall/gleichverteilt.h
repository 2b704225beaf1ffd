#pragma once

// Random spins of a fair wheel, the same on every machine: SplitMix64 to
// seed, xoshiro256** to draw, Lemire's nearly divisionless method for an
// unbiased number from 0 to 36. The example permanence and the simulator
// draw with exactly these.

#include <cstdint>

namespace tarvello::zufall {

// A number from 0 to n - 1 without bias (Lemire): the high 64 bits of x * n
// for a 64-bit draw x, drawn again while the low 64 bits fall below
// 2^64 mod n, the few products that would favour some results.
template <typename Generator>
constexpr std::uint32_t Gleichverteilt(Generator& zufall, std::uint32_t n)
{
    __extension__ using U128 = unsigned __int128;
    U128 produkt = static_cast<U128>(zufall()) * n;
    auto unten = static_cast<std::uint64_t>(produkt);
    if (unten < n) {
        const std::uint64_t schwelle = (0 - static_cast<std::uint64_t>(n)) % n;  // 2^64 mod n
        while (unten < schwelle) {
            produkt = static_cast<U128>(zufall()) * n;
            unten = static_cast<std::uint64_t>(produkt);
        }
    }
    return static_cast<std::uint32_t>(produkt >> 64);
}

// One spin of the single-zero wheel: 0 to 36.
template <typename Generator>
constexpr std::uint32_t Radzahl(Generator& zufall)
{
    return Gleichverteilt(zufall, 37);
}

}  // namespace tarvello::zufall
