#pragma once

#include <string>

#include "diagramm/tarvello_diagramm.h"

namespace tarvello::replay {

// The chart module libtarvello-diagramm.so, loaded with dlopen only when a
// chart is asked for: the tool itself links no Qt, so that a plain replay
// does not pay Qt's start-up time and memory.
//
// The module is looked for next to the program (the build tree keeps it in
// bin/ or lib/) and in ../lib/tarvello/ from the program's folder, the
// installed layout.
class Diagrammmodul {
public:
    // Throws Werkzeugfehler when the module is missing or cannot be loaded.
    static Diagrammmodul Laden();

    // Draws the chart. Throws Werkzeugfehler with the module's message when
    // it fails.
    void Zeichnen(const TarvelloDiagramm& diagramm) const;

private:
    explicit Diagrammmodul(TarvelloDiagrammZeichnen zeichnen) : zeichnen_(zeichnen) {}

    // The module stays loaded until the program ends: Qt does not take
    // being unloaded well.
    TarvelloDiagrammZeichnen zeichnen_;
};

}  // namespace tarvello::replay
