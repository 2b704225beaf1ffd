/*
 * Sums integer totals over paired sessions: Zaehlen takes one session of a variant with the
 * reference's, and Dazu folds in totals gathered elsewhere.
 */
#include "simulation/paarsummen.h"

namespace tarvello::simulation {

void Paarsummen::Zaehlen(const Sitzungsbilanz& variante, const Sitzungsbilanz& referenz)
{
    // Taken as Int128 first, so that the difference and the products below are formed in 128 bits.
    const Int128 e = variante.Ergebnis(), s = variante.Einsatz;
    const Int128 er = referenz.Ergebnis(), sr = referenz.Einsatz;
    const Int128 d = e - er;
    ++Sitzungen;
    Differenz += d;
    DifferenzQuadrate += d * d;
    ErgebnisMalErgebnis += e * er;
    ErgebnisMalEinsatz += e * sr;
    EinsatzMalErgebnis += s * er;
    EinsatzMalEinsatz += s * sr;
    // Exactly one of the three grows per call, so together they equal Sitzungen.
    Besser += d > 0;
    Gleich += d == 0;
    Schlechter += d < 0;
}

void Paarsummen::Dazu(const Paarsummen& andere)
{
    Sitzungen += andere.Sitzungen;
    Differenz += andere.Differenz;
    DifferenzQuadrate += andere.DifferenzQuadrate;
    ErgebnisMalErgebnis += andere.ErgebnisMalErgebnis;
    ErgebnisMalEinsatz += andere.ErgebnisMalEinsatz;
    EinsatzMalErgebnis += andere.EinsatzMalErgebnis;
    EinsatzMalEinsatz += andere.EinsatzMalEinsatz;
    Besser += andere.Besser;
    Gleich += andere.Gleich;
    Schlechter += andere.Schlechter;
}

}  // namespace tarvello::simulation
