#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "simulation/paardifferenz.h"
#include "simulation/paarsummen.h"
#include "simulation/rasterachse.h"
#include "simulation/simulation.h"
#include "simulation/variante.h"

namespace tarvello::simulation {

// One cell of a map: its values (one per axis), the settings they make, the
// order it played and the same figures as a single run of that order, and
// its paired difference to the reference cell (none for the reference).
struct Rasterzelle {
    std::vector<std::int64_t> Werte;
    Variante Einstellungen;
    Simulationsauftrag Auftrag;
    Simulationsergebnis Ergebnis;
    std::optional<Paardifferenz> Differenz;
};

// The best cell and the reference once more, on fresh spins: the best of
// many cells on the same spins is partly the one the spins favoured, and
// its lead over the reference on spins it was not picked on shows how much
// of that lead was the first draw's luck.
struct ZweiterBlick {
    std::uint64_t Seed = 0;  // ZweiterSeed of the map's seed
    std::size_t Beste = 0;   // the cell, as in Rasterergebnis::Zellen
    Simulationsergebnis Bester;
    Simulationsergebnis Referenz;  // the reference's own when the best is the reference
    // The best against the reference on these spins; none when the best is the reference.
    std::optional<Paardifferenz> Differenz;
    // The first look's expected lead minus the second's, with the standard
    // error of two independent draws, sqrt(se1^2 + se2^2): the luck of the
    // choice, as the choice was made by the expected result. None without
    // both leads' errors. GlueckDeutlich: it exceeds its standard error by
    // the rule of the marks (UeberSchwelle on the map's sessions).
    std::optional<double> Glueck;
    std::optional<double> GlueckFehler;
    bool GlueckDeutlich = false;
};

struct Rasterergebnis {
    std::vector<Rasterachse> Achsen;
    // The first axis's values outermost: cell (i, j) of two axes is
    // Zellen[i * Achsen[1].Anzahl() + j].
    std::vector<Rasterzelle> Zellen;
    std::size_t Referenz = 0;
    bool ReferenzAusOptionen = false;  // the options' own settings; otherwise the first cell
    // The best cell by the expected result from the stake: the one whose
    // integer stake total is smallest, so that equal stakes are a tie and
    // not a rounding; a tie goes to the reference, else to the first of
    // equals. On a fair wheel the measured result estimates the same with
    // 5 to 10 times the standard error, and picking by it picks luck.
    std::size_t Beste = 0;
    // What a setting trades the stake against: the cell most often ahead at
    // a session's end and the one least often ruined, by their integer
    // counts, ties as for Beste.
    std::size_t MeistImPlus = 0;
    std::size_t SeltenstRuiniert = 0;
    std::optional<ZweiterBlick> Blick;  // none only while a part's totals are merged
};

// The integer totals of a map's first look, from which the result follows:
// what a part of the map keeps for the merge.
struct Rastersummen {
    std::vector<Simulationssummen> Zellen;
    std::vector<Paarsummen> Paare;  // every cell but the reference against it, in cell order
};

// The seed of the second look: SplitMix64's mixing function on the first
// seed with the bits of "2. Blick" flipped, a generator the first look
// never drew from.
std::uint64_t ZweiterSeed(std::uint64_t seed);

// The axes' values of cell `zelle` (from 0), one per axis, the last axis
// innermost.
std::vector<std::int64_t> Zellenwerte(std::span<const Rasterachse> achsen, std::size_t zelle);

// The cells' settings, in cell order: every combination of the axes' values.
std::vector<Variante> Rastervarianten(std::span<const Rasterachse> achsen);

// The cell of the options' own settings, if one is; none otherwise.
std::optional<std::size_t> Optionenzelle(const Simulationsauftrag& auftrag, std::span<const Rasterachse> achsen);

// Plays the map's first look: every cell on the spins of a single run with
// the order's seed (common random numbers, as variants are; part Teil of
// Teile when the order says so), without session lines or files.
Rastersummen RasterSpielen(const Simulationsauftrag& auftrag, std::span<const Rasterachse> achsen,
                           const Laufziele& ziele = {});

// The map from the first look's totals, with the paired differences marked
// by Holm over the cells' comparisons, and without its second look.
Rasterergebnis RasterAuswerten(const Simulationsauftrag& auftrag, std::span<const Rasterachse> achsen,
                               Rastersummen summen);

// Plays the second look of `raster` into it.
void ZweitenBlickSpielen(Rasterergebnis& raster, const Laufziele& ziele = {});

// All of it: the first look, its figures, the second look. Throws as Simulieren.
Rasterergebnis Rastern(const Simulationsauftrag& auftrag, std::span<const Rasterachse> achsen,
                       const Laufziele& ziele = {});

}  // namespace tarvello::simulation
