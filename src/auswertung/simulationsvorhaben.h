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

    // How often each session is played: once, once per variant of a
    // comparison, once per cell of a map.
    std::uint64_t Durchgaenge() const { return 1; }
};

// A run of the simulation library followed and stopped through `steuerung`
// (the sessions done, the cancel flag), its session lines to `sitzungen`.
simulation::Laufziele Gesteuert(Laufsteuerung& steuerung, simulation::Sitzungsziel* sitzungen = nullptr);

// A run of the plan's sessions, each played `durchgaenge` times: the
// sessions done, coups per second and the time left, in the words of
// tarvello-sim's progress line.
Laufumfang Sitzungsumfang(const Simulationsvorhaben& vorhaben, std::uint64_t durchgaenge);

}  // namespace tarvello::auswertung
