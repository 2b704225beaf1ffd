#pragma once

#include <cstdint>
#include <vector>

#include "zeichnung/diagrammdaten.h"

namespace tarvello::simulation {

class Faecher;
struct Simulationssummen;
struct Simulationsplan;

// What the fan chart shows, worked out without Qt from the histograms: per
// column the percentiles of the balance across the sessions and the house's
// expectation, in the plain-C columns the chart draws.
struct Faecherbild {
    std::vector<TarvelloFaecherspalte> Spalten;
    std::uint64_t Sitzungen = 0;
    std::uint32_t Coups = 0;
    std::int32_t Anfangssaldo = 0;
    std::int32_t Klassenbreite = 1;

    static Faecherbild Aus(const Faecher& faecher, const Simulationsplan& plan, const Simulationssummen& summen);

    // The fan as the chart takes it; valid while this lives.
    TarvelloFaecher AlsDaten() const;
};

}  // namespace tarvello::simulation
