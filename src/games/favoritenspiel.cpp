#include "games/favoritenspiel.h"

#include "core/spiel.h"

namespace tarvello {

void Button27Click(Spiel& spiel, Coup&)
{
    // The history counts the numbers of the 24 spins as it moves, so the
    // window's counters (Zwillingszaehler) stay at zero, as they are outside
    // this step. Slot 0 repeats slot 1, so the window starts at slot 1 and
    // the newest spin counts once. Values outside the wheel count for no
    // number.
    spiel.Anzeige.Feldmarken.SetzenAlle(spiel.Stand.Permanenz.ZweimalImFenster());
}

}  // namespace tarvello
