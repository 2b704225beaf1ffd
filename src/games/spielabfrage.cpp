#include "games/spielabfrage.h"

#include "core/spiel.h"
#include "games/favoritenspiel.h"
#include "games/zweidrittelgesetz.h"

namespace tarvello {

void Button35Click(Spiel& spiel, Coupbericht& bericht)
{
    if (spiel.Auswahl.ZweiDrittelGesetz) Button9Click(spiel, bericht);
    if (spiel.Auswahl.Favoritenspiel) Button27Click(spiel, bericht);
}

}  // namespace tarvello
