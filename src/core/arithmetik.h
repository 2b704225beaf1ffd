#pragma once

#include <cstdint>

namespace tarvello {

// The balance arithmetic is plain 32-bit two's complement without overflow
// checks. Signed overflow is undefined in C++, so the sums are taken in
// unsigned arithmetic, which wraps, and converted back (well defined since
// C++20).

constexpr std::int32_t Summe(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t Differenz(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace tarvello
