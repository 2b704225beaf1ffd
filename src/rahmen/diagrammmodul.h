#pragma once

#include <cstdint>
#include <string>

#include "diagramm/tarvello_diagramm.h"

namespace tarvello::rahmen {

// The chart module (libtarvello-diagramm.so, tarvello-diagramm.dll on
// Windows), loaded only when a chart is asked for: the command-line
// programs link no Qt, so that a plain replay or simulation does not pay
// Qt's start-up time and memory.
//
// The module is looked for next to the program, in ../lib/ from the
// program's folder (the build tree keeps the programs in bin/ and the
// module in lib/), and where the install rules put it: TARVELLO_MODULORDNER
// from the program's folder, ../lib/tarvello/plugins/ for /usr/bin.
class Diagrammmodul {
public:
    // Throws Werkzeugfehler when the module is missing or cannot be loaded.
    static Diagrammmodul Laden();

    // Draws the chart and returns the picture file's bytes; writing them is
    // the caller's (DateiErsetzen). Throws Werkzeugfehler with the module's
    // message when it fails.
    std::string Zeichnen(const TarvelloDiagramm& diagramm) const;

    // The format a file name asks for by its ending (.svg, else PNG).
    // Throws Werkzeugfehler for .svg where the module writes only PNG (on
    // Windows, whose Qt has no Qt Svg): asked before the run.
    static std::uint32_t FormatFuer(const std::string& datei);

private:
    explicit Diagrammmodul(TarvelloDiagrammBild bild) : bild_(bild) {}

    // The module stays loaded until the program ends: Qt does not take
    // being unloaded well.
    TarvelloDiagrammBild bild_;
};

}  // namespace tarvello::rahmen
