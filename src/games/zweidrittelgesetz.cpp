#include "games/zweidrittelgesetz.h"

#include <cstdint>

#include "core/spiel.h"

namespace tarvello {
namespace {

// The signal for the n newest numbers. After the shift the newest number is
// in slot 0 and again in slot 1, the older ones from slot 2 on; the guard is
// slot n + 1. Only Leer counts as empty, and the guard may be empty: then the
// n numbers alone decide.
std::int32_t Signal(const Spielstand& stand, int n)
{
    const auto& p = stand.Permanenz;
    for (int slot = 0; slot <= n; ++slot)
        if (p[slot] == Leer) return 0;

    // Slots 0, 2, 3, ..., n + 1: slot 1 repeats slot 0 and takes no part.
    auto slotDerStelle = [](int i) { return i == 0 ? 0 : i + 1; };
    for (int i = 0; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (p[slotDerStelle(i)] == p[slotDerStelle(j)]) return 0;
    return 1;
}

}  // namespace

void Button9Click(Spiel& spiel, Coupbericht&)
{
    Spielstand& stand = spiel.Stand;
    stand.Satzsignal5 = Signal(stand, 5);
    stand.Satzsignal6 = Signal(stand, 6);
    stand.Satzsignal7 = Signal(stand, 7);
}

}  // namespace tarvello
