#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace tarvello::simulation {

struct Paarsummen;
struct Simulationssummen;

// A paired difference tested against no difference: its z and whether it
// passes Holm's threshold among the same figure's differences of all the
// variants of a comparison (see holm.h). No z where the difference has no
// standard error.
struct Differenztest {
    std::optional<double> Z;
    bool Markiert = false;
};

// A variant against the reference (the first variant) on the same spins:
// the mean difference of the result per session with the standard error
// of the paired differences, the difference of the return per piece staked
// with its standard error by the delta method on the paired sums, and the
// shares of sessions the variant ended better, equal, worse; the mean
// difference of the stake per session, and from it the difference of the
// expected result from the stake (-1/37 of it, see Kennzahlen) with the
// standard error of the paired stake differences. Undefined figures are
// absent: a spread from fewer than two sessions, a return where either
// side never staked, a share of a stake the reference never made.
struct Paardifferenz {
    std::uint32_t Variante = 0;  // from 1; the reference is 1
    double ErgebnisMittel = 0;
    std::optional<double> ErgebnisFehler;
    std::optional<double> Ertrag;
    std::optional<double> ErtragFehler;
    double Besser = 0, Gleich = 0, Schlechter = 0;
    double EinsatzMittel = 0;
    std::optional<double> EinsatzAnteil;  // over the reference's mean stake
    double ErwartetMittel = 0;
    std::optional<double> ErwartetFehler;
    // The tests; their marks are set by HolmMarkieren over all variants.
    Differenztest Ergebnistest, Erwartungstest, Ertragstest;

    static Paardifferenz Aus(std::uint32_t variante, const Paarsummen& paare, const Simulationssummen& summen,
                             const Simulationssummen& referenz);
};

// Marks the differences of each figure (result, expected result, return)
// by Holm's procedure over all of them: one family of tests per figure,
// as many tests as differences.
void HolmMarkieren(std::span<Paardifferenz> differenzen);

}  // namespace tarvello::simulation
