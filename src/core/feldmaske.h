#pragma once

#include <cstdint>

namespace tarvello {

// The board marks: number n is bet for the next spin exactly when its cell
// (Label40 + n) is shown. One bit per number, so that the stake is a count
// of bits and clearing the board one store.
class Feldmaske {
public:
    constexpr bool operator[](int zahl) const { return (bits_ >> zahl) & 1u; }
    constexpr void Setzen(int zahl) { bits_ |= std::uint64_t{1} << zahl; }
    constexpr void Leeren() { bits_ = 0; }
    // How many cells are shown.
    constexpr int Anzahl() const
    {
        // Counted in the register: without a popcnt instruction in the
        // target, std::popcount becomes a library call.
        std::uint64_t x = bits_ - ((bits_ >> 1) & 0x5555555555555555u);
        x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
        x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
        return static_cast<int>((x * 0x0101010101010101u) >> 56);
    }
    // Bit n for number n.
    constexpr std::uint64_t Bits() const { return bits_; }
    constexpr void SetzenAlle(std::uint64_t bits) { bits_ |= bits; }

    constexpr bool operator==(const Feldmaske&) const = default;

private:
    std::uint64_t bits_ = 0;
};

}  // namespace tarvello
