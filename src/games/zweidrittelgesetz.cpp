#include "games/zweidrittelgesetz.h"

#include <cstdint>

#include "core/spiel.h"

namespace tarvello {
namespace {

// The positions that the signals compare: the newest number in slot 0, the
// older ones from slot 2 on (slot 1 repeats slot 0 and takes no part). The
// signal for the n newest numbers looks at positions 0 to n, the last being
// the guard.
constexpr int SlotDerStelle[9] = {0, 2, 3, 4, 5, 6, 7, 8, 9};

// The signal for the n newest numbers: slots 0 to n hold no Leer (the guard
// in slot n + 1 may: then the n numbers alone decide), and positions 0 to n
// hold n + 1 different values. Any value counts as an ordinary number that
// equals only itself. Used where a value lies off the wheel.
std::int32_t Signal(const Spielstand& stand, int n)
{
    const auto& p = stand.Permanenz;
    for (int slot = 0; slot <= n; ++slot)
        if (p[slot] == Leer) return 0;
    for (int i = 0; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (p[SlotDerStelle[i]] == p[SlotDerStelle[j]]) return 0;
    return 1;
}

// The length of the run of positions from 0 on whose values are all
// different, when every value lies from 0 to Leer; -1 when one does not.
int VerschiedeneStellen(const Spielstand& stand)
{
    std::uint64_t gesehen = 0;
    for (int stelle = 0; stelle < 9; ++stelle) {
        const std::int32_t wert = stand.Permanenz[SlotDerStelle[stelle]];
        if (wert < 0 || wert > Leer) return -1;
        const std::uint64_t bit = std::uint64_t{1} << wert;
        if (gesehen & bit) return stelle;
        gesehen |= bit;
    }
    return 9;
}

// The first of slots 0 to 8 that is empty; 9 when none is.
int ErsterLeererSlot(const Spielstand& stand)
{
    for (int slot = 0; slot < 9; ++slot)
        if (stand.Permanenz[slot] == Leer) return slot;
    return 9;
}

}  // namespace

void Button9Click(Spiel& spiel, Coup&)
{
    Spielstand& stand = spiel.Stand;
    const int verschieden = VerschiedeneStellen(stand);
    if (verschieden < 0) {
        stand.Satzsignal5 = Signal(stand, 5);
        stand.Satzsignal6 = Signal(stand, 6);
        stand.Satzsignal7 = Signal(stand, 7);
        return;
    }
    // One pass serves all three signals: the n newest numbers and their
    // guard need the first n + 1 positions different and slots 0 to n
    // filled.
    const int gefuellt = ErsterLeererSlot(stand);
    const auto signal = [&](int n) { return verschieden > n && gefuellt > n ? 1 : 0; };
    stand.Satzsignal5 = signal(5);
    stand.Satzsignal6 = signal(6);
    stand.Satzsignal7 = signal(7);
}

}  // namespace tarvello
