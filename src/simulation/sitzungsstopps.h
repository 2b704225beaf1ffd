#pragma once

#include <cstdint>
#include <optional>

namespace tarvello::simulation {

// A player's own discipline, beside the system's rules 32 to 34: leave the
// table once the balance stands `Gewinn` pieces above the start balance,
// or `Verlust` pieces below it. Both positive; none: played to the end.
struct Sitzungsstopps {
    std::optional<std::int32_t> Gewinn;
    std::optional<std::int32_t> Verlust;

    bool Gesetzt() const { return Gewinn || Verlust; }
    bool operator==(const Sitzungsstopps&) const = default;
};

// How a session ended.
enum class Sitzungsende : std::uint8_t { Durchgespielt, Gewinnstopp, Verluststopp };

}  // namespace tarvello::simulation
