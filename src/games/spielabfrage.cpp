/*
 * Hands the same game state to each ticked game in turn; with neither box ticked nothing changes.
 */
#include "games/spielabfrage.h"

#include "core/spiel.h"
#include "games/favoritenspiel.h"
#include "games/zweidrittelgesetz.h"

namespace tarvello {

void Button35Click(Spiel& spiel, Coup& coup)
{
    if (spiel.Auswahl.ZweiDrittelGesetz) Button9Click(spiel, coup);
    if (spiel.Auswahl.Favoritenspiel) Button27Click(spiel, coup);
}

}  // namespace tarvello
