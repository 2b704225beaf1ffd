#pragma once

#include <cstddef>
#include <cstdint>

#include "core/feldmaske.h"
#include "core/permanenzspeicher.h"
#include "core/werteiterator.h"

namespace tarvello {

// The bet snapshot, 37 entries: entry n is n when number n was marked when
// it was taken, else Leer; every entry is 0 before the first is taken. Two
// steps take it every coup and one reads a single entry, so it is held as
// the board's bit mask and the entries are made where they are read: that
// saved about 50 instructions a coup over filling 37 entries twice.
class Satzschnappschuss {
public:
    constexpr std::int32_t operator[](std::size_t zahl) const
    {
        if (!genommen_) return 0;
        // Leer, or the number where its bit is set. The JSON log reads all 37
        // entries every line, and whether a number is bet is as random as the
        // spins: chosen by arithmetic, as a branch here cost `--json` about
        // 7 % of its speed in mispredictions.
        const auto gesetzt = static_cast<std::int32_t>((maske_ >> zahl) & 1u);
        return Leer + (static_cast<std::int32_t>(zahl) - Leer) * gesetzt;
    }
    // Whether entry `zahl` holds `zahl` itself: the number was bet, or,
    // before the first snapshot, where every entry is 0, it is 0. What the
    // win needs, without making the entry.
    constexpr bool HaeltSich(std::size_t zahl) const { return genommen_ ? ((maske_ >> zahl) & 1u) != 0 : zahl == 0; }
    static constexpr std::size_t size() { return AnzahlZahlen; }
    constexpr Werteiterator<Satzschnappschuss> begin() const { return {*this, 0}; }
    constexpr Werteiterator<Satzschnappschuss> end() const { return {*this, size()}; }

    // Takes the snapshot of the board as it stands.
    constexpr void Nehmen(const Feldmaske& marken)
    {
        maske_ = marken.Bits();
        genommen_ = true;
    }

    // Equal when every entry is.
    bool operator==(const Satzschnappschuss& andere) const;

private:
    std::uint64_t maske_ = 0;
    bool genommen_ = false;
};

}  // namespace tarvello
