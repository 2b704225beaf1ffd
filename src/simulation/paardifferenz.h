#pragma once

#include <cstdint>
#include <optional>

namespace tarvello::simulation {

struct Paarsummen;
struct Simulationssummen;

// A variant against the reference (the first variant) on the same spins:
// the mean difference of the result per session with the standard error
// of the paired differences, the difference of the return per piece staked
// with its standard error by the delta method on the paired sums, and the
// shares of sessions the variant ended better, equal, worse. Undefined
// figures are absent: a spread from fewer than two sessions, a return
// where either side never staked.
struct Paardifferenz {
    std::uint32_t Variante = 0;  // from 1; the reference is 1
    double ErgebnisMittel = 0;
    std::optional<double> ErgebnisFehler;
    std::optional<double> Ertrag;
    std::optional<double> ErtragFehler;
    double Besser = 0, Gleich = 0, Schlechter = 0;

    static Paardifferenz Aus(std::uint32_t variante, const Paarsummen& paare, const Simulationssummen& summen,
                             const Simulationssummen& referenz);
};

}  // namespace tarvello::simulation
