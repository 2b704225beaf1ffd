#pragma once

#include <array>
#include <cstdint>

#include "zufall/splitmix64.h"

namespace tarvello::zufall {

// xoshiro256** (Blackman and Vigna): the generator every spin is drawn with.
class Xoshiro256ss {
public:
    // The state must not be all zero.
    explicit constexpr Xoshiro256ss(const std::array<std::uint64_t, 4>& zustand) : s_(zustand) {}

    // The usual seeding: four outputs of SplitMix64, never all zero.
    static constexpr Xoshiro256ss AusSaat(std::uint64_t saat)
    {
        SplitMix64 mix(saat);
        const std::uint64_t a = mix(), b = mix(), c = mix(), d = mix();
        return Xoshiro256ss({a, b, c, d});
    }

    constexpr std::uint64_t operator()()
    {
        const std::uint64_t ergebnis = Rotieren(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotieren(s_[3], 45);
        return ergebnis;
    }

private:
    static constexpr std::uint64_t Rotieren(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::array<std::uint64_t, 4> s_;
};

}  // namespace tarvello::zufall
