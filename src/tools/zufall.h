#pragma once

#include <array>
#include <cstdint>

// Random spins that every build on every platform repeats exactly for the
// same seed: SplitMix64 seeds, xoshiro256** (Blackman and Vigna) draws, and
// Lemire's nearly-divisionless method turns a draw into a number 0 to 36.
// Nothing here comes from <random>, whose distributions differ between
// standard libraries.
namespace tarvello::zufall {

// SplitMix64: a counter moved on by the golden-ratio step, then mixed. Its
// k-th output depends only on the seed and k, so it can be computed directly.
class SplitMix64 {
public:
    static constexpr std::uint64_t Schritt = 0x9E3779B97F4A7C15u;

    explicit constexpr SplitMix64(std::uint64_t seed) : zustand_(seed) {}

    constexpr std::uint64_t operator()()
    {
        zustand_ += Schritt;
        return Mischen(zustand_);
    }

    // The k-th output (k counted from 1) of a generator seeded with `seed`.
    static constexpr std::uint64_t Ausgabe(std::uint64_t seed, std::uint64_t k)
    {
        return Mischen(seed + k * Schritt);
    }

private:
    static constexpr std::uint64_t Mischen(std::uint64_t z)
    {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    std::uint64_t zustand_;
};

// xoshiro256**: 256 bits of state, 64-bit outputs.
class Xoshiro256 {
public:
    using Zustand = std::array<std::uint64_t, 4>;

    explicit constexpr Xoshiro256(const Zustand& zustand) : s_(zustand) {}

    // The generator of session n (counted from 1) of a run with this seed:
    // its state is SplitMix64's outputs 4n-3 to 4n, so that each session
    // starts on its own, whichever thread plays it and whatever ran before.
    static constexpr Xoshiro256 FuerSitzung(std::uint64_t seed, std::uint64_t n)
    {
        const std::uint64_t erste = 4 * n - 3;
        return Xoshiro256({SplitMix64::Ausgabe(seed, erste), SplitMix64::Ausgabe(seed, erste + 1),
                           SplitMix64::Ausgabe(seed, erste + 2), SplitMix64::Ausgabe(seed, erste + 3)});
    }

    constexpr std::uint64_t operator()()
    {
        const std::uint64_t ergebnis = Rotiert(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotiert(s_[3], 45);
        return ergebnis;
    }

private:
    static constexpr std::uint64_t Rotiert(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    Zustand s_;
};

// 2^64 mod 37: the low halves below it belong to the values that would come
// up once more often than the others.
inline constexpr std::uint64_t Verwerfgrenze37 = (0 - std::uint64_t{37}) % 37;

// A number 0 to 36, each equally likely, by Lemire's method: the draw times
// 37 as a 128-bit product; a draw whose low half lies below 2^64 mod 37 is
// thrown away and replaced; the high half is the number.
template <typename Generator>
constexpr int Zahl0bis36(Generator& generator)
{
    __extension__ using Produkt = unsigned __int128;
    Produkt p = Produkt{generator()} * 37;
    while (static_cast<std::uint64_t>(p) < Verwerfgrenze37) p = Produkt{generator()} * 37;
    return static_cast<int>(p >> 64);
}

}  // namespace tarvello::zufall
