#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "diagramm/tarvello_diagramm.h"

namespace tarvello::replay {

// The command line:
//   tarvello-replay [--json] [--zahlen] [--statistik] [--diagramm DATEI [--groesse BxH]] [DATEI]
struct Aufruf {
    bool Json = false;        // JSON Lines instead of the table
    bool Zahlen = false;      // the list format: numbers separated by commas, blanks, …
    bool Statistik = false;   // the statistics after the summary
    std::string Diagramm;     // the balance chart's file (.png or .svg); empty: none
    std::int32_t Breite = TARVELLO_DIAGRAMM_BREITE;  // the chart's size in pixels
    std::int32_t Hoehe = TARVELLO_DIAGRAMM_HOEHE;
    bool Hilfe = false;       // --help: show the help and do nothing else
    std::string Datei = "-";  // "-" is standard input

    // Reads the arguments after the program's name. Throws Werkzeugfehler
    // for an unknown or repeated option, a missing or wrong value, or a
    // second file.
    // After "--" every argument is a file name, also one that begins with
    // "-". Options with a value take it as the next argument or after "=".
    static Aufruf Lesen(std::span<const char* const> argumente);
};

}  // namespace tarvello::replay
