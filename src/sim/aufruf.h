#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/spielauswahl.h"
#include "simulation/rasterachse.h"
#include "simulation/sitzungsstopps.h"
#include "simulation/variante.h"

namespace tarvello::sim {

// The command line of tarvello-sim. Every option takes its value either as
// the next argument or after "=" ("--coups 500", "--coups=500").
struct Aufruf {
    std::uint64_t Sitzungen = 10000;
    std::uint32_t Coups = 1000;                 // per session
    std::optional<std::uint64_t> Seed;           // none: drawn from the system
    unsigned Threads = 0;                        // 0: one per core
    std::optional<std::string> Anfangssaldo;     // the dialog's text, as given
    std::optional<std::string> MaxVerlust;       // the max-loss dialog's text, as given
    Spielauswahl Spiele;                         // the defaults unless --spiele
    std::int32_t Ruin = 0;                       // ruined at or below this balance
    simulation::Sitzungsstopps Stopps;           // the player's own stops
    bool Json = false;
    std::optional<std::string> Diagramm;         // a .png or .svg file
    std::optional<std::string> Permanenzen;      // a directory
    bool Ueberschreiben = false;                 // session files already in it are removed first
    std::vector<simulation::Variante> Varianten;  // none, or 2 to 8 to compare
    std::vector<simulation::Rasterachse> Raster;  // none, or the one or two axes of a map
    std::uint32_t Teil = 0;                      // part Teil of Teile (from 1); 0: the whole run
    std::uint32_t Teile = 0;
    std::optional<std::string> Teilergebnis;     // the part's file
    bool Zusammenfuehren = false;                // merge the parts' files in Dateien
    std::vector<std::string> Dateien;
    bool Hilfe = false;

    // Reads the arguments after the program's name. Throws
    // rahmen::Werkzeugfehler with the one line for standard error: an
    // unknown or repeated option, a missing or bad value, a start balance or
    // maximum loss that its dialog refuses (with that dialog's message).
    static Aufruf Lesen(std::span<const char* const> argumente);
};

}  // namespace tarvello::sim
