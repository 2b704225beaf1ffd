/*
 * Builds the chart's columns from the merged histograms, the plan's coup positions and the totals'
 * opening balance, then hands them out as a plain view. The plan must list at least as many
 * columns as the fan has.
 */
#include "simulation/faecherbild.h"

#include "simulation/faecher.h"
#include "simulation/kennzahlen.h"
#include "simulation/simulationsplan.h"
#include "simulation/simulationssummen.h"

namespace tarvello::simulation {

static_assert(Kennzahlen::Perzentilstufen.size() == TARVELLO_FAECHERSTUFEN);

Faecherbild Faecherbild::Aus(const Faecher& faecher, const Simulationsplan& plan, const Simulationssummen& summen)
{
    Faecherbild bild;
    bild.Sitzungen = faecher.Sitzungen();
    bild.Coups = plan.Coups;
    bild.Anfangssaldo = summen.Anfangssaldo;
    bild.Klassenbreite = faecher.Klassenbreite();
    bild.Spalten.resize(faecher.Spalten());
    for (std::size_t i = 0; i < bild.Spalten.size(); ++i) {
        TarvelloFaecherspalte& spalte = bild.Spalten[i];
        spalte.Coup = plan.Spalten[i];
        for (std::size_t p = 0; p < TARVELLO_FAECHERSTUFEN; ++p)
            spalte.Perzentile[p] = faecher.Perzentil(i, Kennzahlen::Perzentilstufen[p]);
        // The house edge is negative: an opening balance of 100 and a mean stake of 74 give 98.
        spalte.Erwartung = summen.Anfangssaldo + Kennzahlen::Hausvorteil * faecher.MittlererEinsatz(i);
    }
    return bild;
}

TarvelloFaecher Faecherbild::AlsDaten() const
{
    // Points into the vector without copying, so resizing it also ends the view.
    return {Spalten.data(), Spalten.size(), Coups, static_cast<std::int64_t>(Sitzungen), Anfangssaldo};
}

}  // namespace tarvello::simulation
