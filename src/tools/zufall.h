#pragma once

// Random spins of a fair wheel, the same on every machine: SplitMix64 to
// seed, xoshiro256** (Blackman and Vigna) to draw, Lemire's nearly
// divisionless method for an unbiased number from 0 to 36. The backtest's
// example permanence and the simulator draw with exactly these.

#include <array>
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
