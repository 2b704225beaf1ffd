/*
 * Thin steps over the shared history: one shifts it, the other hands it to the display.
 */
#include "permanence/permanenz.h"

#include "core/spiel.h"

namespace tarvello {

void Button8Click(Spiel& spiel, Coup&)
{
    spiel.Stand.Permanenz.Schieben();
}

void Button11Click(Spiel& spiel, Coup&)
{
    spiel.Anzeige.Permanenzanzeige.Zeichnen(spiel.Stand.Permanenz);
}

}  // namespace tarvello
