#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "simulation/faecher.h"
#include "simulation/paarsummen.h"
#include "simulation/simulationsplan.h"
#include "simulation/simulationssummen.h"

namespace tarvello::simulation {

struct Laufziele;

// The integer totals of one pass over the sessions, per plan.
struct Laufsummen {
    std::vector<Simulationssummen> Summen;
    std::vector<std::optional<Faecher>> Faecherdaten;  // where the plan asks for its columns
    // Every other plan against the reference plan, in plan order without
    // the reference (with the reference first: plan k + 1 against plan 0).
    std::vector<Paarsummen> Paare;
};

// Plays the sessions the plans share (seed, sessions, coups) on `threads`
// threads, every plan on the same spins of each session. Sessions are
// handed out in blocks through a counter; each thread adds up its own
// integer totals, summed at the end, so the result does not depend on the
// number of threads. The session lines go out in session order, within a
// session in plan order: a thread does not run more than a fixed window of
// blocks ahead of the writer, which is the calling thread. Throws the first
// failure of any thread (rahmen::Werkzeugfehler when a file or the output
// cannot be written, or rahmen::Abgebrochen) after all threads have stopped.
// One thread is the calling thread itself, which hands each block on as it
// plays it; so is every run where no thread can be started (WebAssembly
// without threads): the same bytes.
// The paired totals are taken against plan `referenz`.
Laufsummen Durchlaufen(std::span<const Simulationsplan> plaene, unsigned threads, const std::string& heute,
                       const Laufziele& ziele, std::size_t referenz = 0);

}  // namespace tarvello::simulation
