#include "games/favoritenspiel.h"

#include "core/spiel.h"

namespace tarvello {

void Button27Click(Spiel& spiel, Coupbericht&)
{
    Spielstand& stand = spiel.Stand;
    auto& zaehler = stand.Zwillingszaehler;

    // Slot 0 repeats slot 1, so the window starts at slot 1 and the newest
    // spin counts once. Values outside the wheel count for no number.
    for (int slot = 1; slot <= 24; ++slot) {
        const std::int32_t zahl = stand.Permanenz[slot];
        if (zahl >= 0 && zahl < AnzahlZahlen) ++zaehler[zahl];
    }
    for (int zahl = 0; zahl < AnzahlZahlen; ++zahl)
        if (zaehler[zahl] == 2) spiel.Anzeige.Feldmarken[zahl] = true;
    zaehler.fill(0);
}

}  // namespace tarvello
