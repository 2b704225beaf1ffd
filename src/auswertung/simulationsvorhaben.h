#pragma once

#include "auswertung/laufsteuerung.h"
#include "simulation/simulation.h"

namespace tarvello::simulation {
class Sitzungsziel;
}

namespace tarvello::auswertung {

// What a run of many sessions was asked to play: the order, seed included,
// and whether the seed was drawn (the report then says how to repeat the
// run). A result keeps it, so that the page shows what was played and a
// log or a session can be made again from it.
struct Simulationsvorhaben {
    simulation::Simulationsauftrag Auftrag;
    bool SeedGezogen = false;
};

// A run of the simulation library followed and stopped through `steuerung`
// (the sessions done, the cancel flag), its session lines to `sitzungen`.
simulation::Laufziele Gesteuert(Laufsteuerung& steuerung, simulation::Sitzungsziel* sitzungen = nullptr);

}  // namespace tarvello::auswertung
