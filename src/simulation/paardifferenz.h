#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "simulation/holm.h"

namespace tarvello::simulation {

struct Paarsummen;
struct Simulationssummen;

// A paired difference tested against no difference: its z (infinite where
// only the standard error is 0, see ZWert) and why it is what it is, and
// whether it is marked. Only the expected difference is marked: the
// measured one tests the same question with the luck of the hits in it and
// is shown as a check, and the return per piece is -1/37 for every variant
// by construction. A mark needs a finite z that passes Holm's threshold
// among the expected differences of all the variants (see holm.h), so never
// below WenigstensSitzungenFuerMarken sessions. From that many sessions on,
// a standard error of 0 means the difference is the same in every session:
// JedeSitzungGleich, and no mark.
struct Differenztest {
    std::optional<double> Z;
    Zlage Lage = Zlage::KeinFehler;
    bool Markiert = false;
    bool JedeSitzungGleich = false;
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
    std::uint64_t Sitzungen = 0;
    double ErgebnisMittel = 0;
    std::optional<double> ErgebnisFehler;
    std::optional<double> Ertrag;
    std::optional<double> ErtragFehler;
    double Besser = 0, Gleich = 0, Schlechter = 0;
    double EinsatzMittel = 0;
    std::optional<double> EinsatzAnteil;  // over the reference's mean stake
    double ErwartetMittel = 0;
    std::optional<double> ErwartetFehler;
    // The luck of the hits in the measured difference: measured minus
    // expected difference, session for session on the same spins, with the
    // standard error of those paired values. Its mean is 0 on a fair wheel,
    // so it is a check of the simulation, not a finding.
    double Trefferglueck = 0;
    std::optional<double> TrefferglueckFehler;
    // The tests; their marks are set by HolmMarkieren over all variants.
    Differenztest Ergebnistest, Erwartungstest, Ertragstest;

    static Paardifferenz Aus(std::uint32_t variante, const Paarsummen& paare, const Simulationssummen& summen,
                             const Simulationssummen& referenz);
};

// Marks the expected differences by Holm's procedure over all of them (one
// family, as many tests as differences), and says of every test whether its
// difference is the same in every session.
void HolmMarkieren(std::span<Paardifferenz> differenzen);

}  // namespace tarvello::simulation
