#include "bankroll/einsatz.h"

#include "core/spiel.h"

namespace tarvello {

// The board does not survive until the next number is known (the next run
// hides it first), so the bet is remembered in the snapshot.

void Button7Click(Spiel& spiel, Coup&)
{
    spiel.Stand.EinsatzCoup = spiel.Anzeige.Feldmarken.Anzahl();
    spiel.Stand.Satzzahlen.Nehmen(spiel.Anzeige.Feldmarken);
    spiel.Anzeige.Label32 = spiel.Stand.EinsatzCoup;
}

void Button14Click(Spiel& spiel, Coup&)
{
    spiel.Stand.Satzzahlen.Nehmen(spiel.Anzeige.Feldmarken);
}

}  // namespace tarvello
