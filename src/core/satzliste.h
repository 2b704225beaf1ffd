#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/permanenzspeicher.h"
#include "core/werteiterator.h"
#include "core/zahltext.h"

namespace tarvello {

// The bet list, Label17 to Label23: seven lines, each "--" or a number
// below Leer (the only values the list is given). A line is held as its
// number, Leer standing for "--", so that emptying the list is two stores.
class Satzliste {
public:
    static constexpr std::size_t Zeilen = 7;

    constexpr Zahltext operator[](std::size_t zeile) const
    {
        return zeilen_[zeile] < Leer ? Zahltext(zeilen_[zeile]) : Zahltext{};
    }
    static constexpr std::size_t size() { return Zeilen; }
    constexpr Werteiterator<Satzliste> begin() const { return {*this, 0}; }
    constexpr Werteiterator<Satzliste> end() const { return {*this, size()}; }

    // Every line "--".
    constexpr void Leeren() { zeilen_.fill(Leer); }
    // The line shows `wert`, which lies below Leer.
    constexpr void Schreiben(std::size_t zeile, std::int32_t wert) { zeilen_[zeile] = wert; }

    constexpr bool operator==(const Satzliste&) const = default;

private:
    std::array<std::int32_t, Zeilen> zeilen_{Leer, Leer, Leer, Leer, Leer, Leer, Leer};
};

}  // namespace tarvello
