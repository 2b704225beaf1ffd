#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/permanenzspeicher.h"
#include "core/werteiterator.h"
#include "core/zahltext.h"

namespace tarvello {

// Font colours of the history column, by the names the window definitions use.
enum class Farbe { clWindowText, clRed, clBlack, clLime };

// One cell of the history column: its caption and font colour are its state.
struct Permanenzzelle {
    Zahltext Caption;  // "--" until first drawn
    Farbe Schriftfarbe = Farbe::clWindowText;

    bool operator==(const Permanenzzelle&) const = default;
};

// The history column, Label2 (newest) to Label13: twelve cells that show
// slots 1 to 12 of the history as they were when it was last drawn. Caption
// and colour follow from the value alone, so a cell holds the value and
// makes them where it is read; drawing is a copy of twelve slots (about 110
// instructions a coup before, a handful now).
class Permanenzspalte {
public:
    static constexpr std::size_t Zellen = 12;

    // "--" in the window's text colour until the column is first drawn.
    Permanenzzelle operator[](std::size_t zelle) const;
    static constexpr std::size_t size() { return Zellen; }
    constexpr Werteiterator<Permanenzspalte> begin() const { return {*this, 0}; }
    constexpr Werteiterator<Permanenzspalte> end() const { return {*this, size()}; }

    // Shows slots 1 to 12 of the history.
    void Zeichnen(const Permanenzspeicher& permanenz)
    {
        const std::int32_t* slot1 = permanenz.Slots() + 1;
        for (std::size_t zelle = 0; zelle < Zellen; ++zelle) werte_[zelle] = slot1[zelle];
        gezeichnet_ = true;
    }

    // Equal when every cell shows the same caption in the same colour.
    bool operator==(const Permanenzspalte& andere) const;

private:
    std::array<std::int32_t, Zellen> werte_{};
    bool gezeichnet_ = false;
};

}  // namespace tarvello
