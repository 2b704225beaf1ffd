#include "bankroll/einsatz.h"

#include <cstdint>

#include "core/spiel.h"

namespace tarvello {
namespace {

// The board does not survive until the next number is known (the next run
// hides it first), so the bet is remembered here: entry n is n or Leer.
void SatzzahlenMerken(Spiel& spiel)
{
    const std::uint64_t marken = spiel.Anzeige.Feldmarken.Bits();
    for (int zahl = 0; zahl < AnzahlZahlen; ++zahl)
        spiel.Stand.Satzzahlen[zahl] = (marken >> zahl) & 1u ? zahl : Leer;
}

}  // namespace

void Button7Click(Spiel& spiel, Coupbericht&)
{
    spiel.Stand.EinsatzCoup = spiel.Anzeige.Feldmarken.Anzahl();
    SatzzahlenMerken(spiel);
    spiel.Anzeige.Label32 = spiel.Stand.EinsatzCoup;
}

void Button14Click(Spiel& spiel, Coupbericht&)
{
    SatzzahlenMerken(spiel);
}

}  // namespace tarvello
