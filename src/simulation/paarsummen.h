#pragma once

#include <cstdint>

#include "rahmen/int128.h"
#include "simulation/sitzungsbilanz.h"

namespace tarvello::simulation {

using rahmen::Int128;

// The integer totals over the sessions of a comparison that pair a variant
// with the reference (the first variant) on the same spins: the sums of
// the result differences and of the products across the two, from which
// the paired differences and their standard errors follow, in any order
// of the sessions and threads.
struct Paarsummen {
    std::uint64_t Sitzungen = 0;
    Int128 Differenz = 0;           // result of the variant minus result of the reference
    Int128 DifferenzQuadrate = 0;
    // Cross products, variant by reference: result (e) and stake (s).
    Int128 ErgebnisMalErgebnis = 0;  // e_variant * e_reference
    Int128 ErgebnisMalEinsatz = 0;   // e_variant * s_reference
    Int128 EinsatzMalErgebnis = 0;   // s_variant * e_reference
    Int128 EinsatzMalEinsatz = 0;    // s_variant * s_reference
    std::uint64_t Besser = 0;        // the variant's result above the reference's
    std::uint64_t Gleich = 0;
    std::uint64_t Schlechter = 0;

    void Zaehlen(const Sitzungsbilanz& variante, const Sitzungsbilanz& referenz);
    void Dazu(const Paarsummen& andere);
};

}  // namespace tarvello::simulation
