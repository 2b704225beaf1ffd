#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvello::simulation {

struct Simulationsauftrag;

// A map of settings holds at most this many cells: each costs about one
// single run, and a table or a heat map of more is no longer read.
inline constexpr std::size_t HoechstensRasterzellen = 400;
// One axis or two: a line or a heat map.
inline constexpr std::size_t HoechstensRasterachsen = 2;

// One axis of a map of settings: a setting a player varies ("maxverlust",
// "anfangssaldo", "sitzungsgewinn", "sitzungsverlust", the names of a
// variant) from `Von` to at most `Bis` in steps of `Schritt`.
struct Rasterachse {
    std::string Name;
    std::int64_t Von = 0;
    std::int64_t Bis = 0;
    std::int64_t Schritt = 1;

    // "name=von..bis/schritt". Throws rahmen::Werkzeugfehler beginning with
    // "--raster: " for bad syntax, an unknown name, a step of 0, an empty
    // range, more cells than HoechstensRasterzellen, or a value the
    // setting refuses (with its own message).
    static Rasterachse Lesen(std::string_view text);

    std::size_t Anzahl() const;  // the values on the axis
    std::int64_t Wert(std::size_t i) const { return Von + static_cast<std::int64_t>(i) * Schritt; }
    // The spelling Lesen reads back.
    std::string Text() const;

    // The value this axis's setting has in `auftrag` (what the game plays
    // with when the option is not given): none for a session stop that is
    // not set.
    std::optional<std::int64_t> WertIn(const Simulationsauftrag& auftrag) const;

    bool operator==(const Rasterachse&) const = default;
};

// A value of the axis's setting `name` as a form field gives it, `feld`
// naming the field: the setting's own check and message, as --variante
// has them ("FELD: maxverlust: Der maximale Verlust muss zwischen 1 und
// 1000000000 liegen"). Throws rahmen::Werkzeugfehler.
std::int64_t Rasterwert(std::string_view feld, std::string_view name, std::string_view text);

// The cells of a map over `achsen`: the product of their values.
std::size_t Rasterzellen(std::span<const Rasterachse> achsen);

// One or two axes of different settings, together at most
// HoechstensRasterzellen cells and at least two. Throws
// rahmen::Werkzeugfehler beginning with "--raster: " otherwise.
void RasterachsenPruefen(std::span<const Rasterachse> achsen);

}  // namespace tarvello::simulation
