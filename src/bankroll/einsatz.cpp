#include "bankroll/einsatz.h"

#include <algorithm>

#include "core/spiel.h"
#include "core/strtoint.h"

namespace tarvello {
namespace {

// The board does not survive until the next number is known (the next run
// hides it first), so the bet is remembered here: entry n is n or Leer.
void SatzzahlenMerken(Spiel& spiel)
{
    for (int zahl = 0; zahl < AnzahlZahlen; ++zahl)
        spiel.Stand.Satzzahlen[zahl] = spiel.Anzeige.Feldmarken[zahl] ? zahl : Leer;
}

}  // namespace

void Button7Click(Spiel& spiel, Coupbericht&)
{
    const auto& marken = spiel.Anzeige.Feldmarken;
    spiel.Stand.EinsatzCoup = static_cast<std::int32_t>(std::count(marken.begin(), marken.end(), true));
    SatzzahlenMerken(spiel);
    spiel.Anzeige.Label32 = IntToStr(spiel.Stand.EinsatzCoup);
}

void Button14Click(Spiel& spiel, Coupbericht&)
{
    SatzzahlenMerken(spiel);
}

}  // namespace tarvello
