#include "games/favoritenspiel.h"

#include <cstdint>

#include "core/spiel.h"

namespace tarvello {

void Button27Click(Spiel& spiel, Coup&)
{
    const Spielstand& stand = spiel.Stand;

    // The counts of the 24 spins, kept as three sets of numbers: fell at
    // least once, at least twice, at least three times. The window's
    // counters (Zwillingszaehler) thus stay at zero, as they are outside
    // this step. Slot 0 repeats slot 1, so the window starts at slot 1 and
    // the newest spin counts once. Values outside the wheel count for no
    // number.
    std::uint64_t einmal = 0, zweimal = 0, dreimal = 0;
    for (int slot = 1; slot <= 24; ++slot) {
        const std::int32_t zahl = stand.Permanenz[slot];
        if (zahl < 0 || zahl >= AnzahlZahlen) continue;
        const std::uint64_t bit = std::uint64_t{1} << zahl;
        dreimal |= zweimal & bit;
        zweimal |= einmal & bit;
        einmal |= bit;
    }
    spiel.Anzeige.Feldmarken.SetzenAlle(zweimal & ~dreimal);
}

}  // namespace tarvello
