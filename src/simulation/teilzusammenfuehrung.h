#pragma once

#include <string>
#include <vector>

#include "simulation/raster.h"
#include "simulation/simulation.h"
#include "simulation/teilergebnis.h"

namespace tarvello::simulation {

// A part's file as the user named it, and what it holds.
struct Teildatei {
    std::string Name;
    Teilergebnis Teil;
};

// Adds up the parts of one run into that run's result, as if it had been
// played at once; `auftrag` becomes the whole run's order. Throws
// rahmen::Werkzeugfehler, naming the files, when a part belongs to another
// run (other options, seed or number of parts), is given twice, or is
// missing.
Simulationsergebnis Zusammenfuehren(const std::vector<Teildatei>& teile, Simulationsauftrag& auftrag);

// The same for the parts of a map: the map's first look as one run would
// have it, without its second look (see ZweitenBlickSpielen), which only
// the whole map can pick. Throws as Zusammenfuehren.
Rasterergebnis RasterZusammenfuehren(const std::vector<Teildatei>& teile, Simulationsauftrag& auftrag);

}  // namespace tarvello::simulation
