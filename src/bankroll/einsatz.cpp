#include "bankroll/einsatz.h"

#include <array>
#include <bit>
#include <cstdint>

#include "core/spiel.h"

namespace tarvello {
namespace {

constexpr auto NichtsGesetzt = [] {
    std::array<std::int32_t, AnzahlZahlen> satzzahlen{};
    satzzahlen.fill(Leer);
    return satzzahlen;
}();

// The board does not survive until the next number is known (the next run
// hides it first), so the bet is remembered here: entry n is n or Leer.
void SatzzahlenMerken(Spiel& spiel)
{
    auto& satzzahlen = spiel.Stand.Satzzahlen;
    satzzahlen = NichtsGesetzt;
    // A bet holds a handful of numbers: visit only those.
    for (std::uint64_t marken = spiel.Anzeige.Feldmarken.Bits(); marken != 0; marken &= marken - 1) {
        const int zahl = std::countr_zero(marken);
        satzzahlen[zahl] = zahl;
    }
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
