#pragma once

#include <cstdint>

namespace tarvello::zufall {

inline constexpr std::uint64_t SplitMix64Schritt = 0x9E3779B97F4A7C15u;

// SplitMix64's output function on a state.
constexpr std::uint64_t SplitMix64Mischen(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// The k-th output (k = 1 for the first) of SplitMix64 seeded with `saat`,
// without the k - 1 before it: the state then is saat + k times the step.
constexpr std::uint64_t SplitMix64Ausgabe(std::uint64_t saat, std::uint64_t k)
{
    return SplitMix64Mischen(saat + k * SplitMix64Schritt);
}

// SplitMix64 (Steele, Lea and Flood), which seeds the generator that draws.
class SplitMix64 {
public:
    explicit constexpr SplitMix64(std::uint64_t saat) : zustand_(saat) {}

    constexpr std::uint64_t operator()()
    {
        zustand_ += SplitMix64Schritt;
        return SplitMix64Mischen(zustand_);
    }

private:
    std::uint64_t zustand_;
};

}  // namespace tarvello::zufall
