#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/permanenzspeicher.h"
#include "core/rad.h"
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

// The colour of the cell that shows `wert`. It follows the caption: the texts
// of the red numbers are red, "0" is lime, everything else ("--", the black
// numbers, negative numbers) is black. The caption is the value's decimal
// text or "--", so the value decides exactly as the text would.
constexpr Farbe FarbeDesWerts(std::int32_t wert)
{
    if (wert == 0) return Farbe::clLime;
    return IstRot(wert) ? Farbe::clRed : Farbe::clBlack;
}

// The history column, Label2 (newest) to Label13: twelve cells that show
// slots 1 to 12 of the history as they were when it was last drawn. Caption
// and colour follow from the value alone, so a cell holds the value and
// makes them where it is read, in line, as the JSON log reads all twelve
// every line; drawing is a copy of twelve slots (about 110 instructions a
// coup before, a handful now).
class Permanenzspalte {
public:
    static constexpr std::size_t Zellen = 12;

    // "--" in the window's text colour until the column is first drawn.
    constexpr Permanenzzelle operator[](std::size_t zelle) const
    {
        if (!gezeichnet_) return {};
        const std::int32_t wert = werte_[zelle];
        return {wert >= Leer ? Zahltext{} : Zahltext(wert), FarbeDesWerts(wert)};
    }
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
