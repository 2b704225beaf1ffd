#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvello::replay {
class Diagrammmodul;
}

namespace tarvello::sim {

class Faecher;
struct Auswertung;
struct Simulationsplan;

// What the fan chart shows, worked out without Qt from the histograms: per
// column the percentiles of the balance across the sessions and the house's
// expectation.
struct Faecherbild {
    struct Spalte {
        std::int64_t Coup = 0;              // after this many coups; 0 is the start
        std::array<double, 5> Perzentile{};  // 5, 25, 50, 75 and 95 % of the balances
        double Erwartung = 0;               // start balance minus the mean stake so far over 37
    };

    std::vector<Spalte> Spalten;
    std::uint64_t Sitzungen = 0;
    std::uint32_t Coups = 0;
    std::int32_t Anfangssaldo = 0;
    std::int32_t Klassenbreite = 1;

    static Faecherbild Aus(const Faecher& faecher, const Simulationsplan& plan, const Auswertung& summen);
};

// Before a long run: the chart's file can be created in its folder. Throws
// replay::Werkzeugfehler when not.
void DiagrammdateiPruefen(const std::string& datei);

// Draws the fan chart into `datei` (.png or .svg, 1200 x 600 pixels) through
// the chart module. Throws replay::Werkzeugfehler when drawing fails.
void DiagrammZeichnen(const replay::Diagrammmodul& modul, const std::string& datei, const Faecherbild& bild,
                      const std::string& titel);

}  // namespace tarvello::sim
