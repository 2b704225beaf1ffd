#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "simulation/paardifferenz.h"
#include "simulation/simulation.h"
#include "simulation/variante.h"

namespace tarvello::simulation {

// A comparison takes 2 to 8 variants.
inline constexpr std::size_t WenigstensVarianten = 2;
inline constexpr std::size_t HoechstensVarianten = 8;

// One variant of a comparison: its settings, the order it played (the
// comparison's order with its settings over it) and what came of it, the
// same figures as a single run of that order.
struct Variantenergebnis {
    Variante Einstellungen;
    Simulationsauftrag Auftrag;
    Simulationsergebnis Ergebnis;
};

struct Vergleichsergebnis {
    std::vector<Variantenergebnis> Varianten;  // in the order given; the first is the reference
    // Variant 2 onwards against the first, each figure's tests marked by
    // Holm's procedure over all of them (HolmMarkieren).
    std::vector<Paardifferenz> Differenzen;
};

// Plays the variants on common random numbers: session n of every variant
// plays the spins of session n of a single run with the order's seed
// (a variant that stops early, a prefix of them), drawn once and shared,
// so that k variants cost about k single runs and the paired differences
// are far tighter than those of separate runs. Session lines go to
// `ziele.Sitzungen` in session order, within a session in variant order,
// each carrying its variant's number; `ziele.Ablage` is not used. Throws
// as Simulieren.
Vergleichsergebnis Vergleichen(const Simulationsauftrag& auftrag, std::span<const Variante> varianten,
                               const Laufziele& ziele = {});

}  // namespace tarvello::simulation
