#pragma once

#include <optional>
#include <string>

#include "tools/auswertung.h"
#include "tools/faecher.h"
#include "tools/simplan.h"

namespace tarvello::replay {
class Ausgabe;
}

namespace tarvello::sim {

class Fortschritt;
class Permanenzablage;

// Where a run sends what it produces besides its totals; each may be absent.
struct Laufziele {
    replay::Ausgabe* Json = nullptr;             // one line per session, in session order
    const Permanenzablage* Ablage = nullptr;     // one permanence file per session
    Fortschritt* Anzeige = nullptr;           // the progress line
};

struct Laufergebnis {
    Auswertung Summen;
    std::optional<Faecher> Faecherdaten;  // when the plan has columns
};

// Plays all sessions of the plan on `threads` threads. Sessions are handed
// out in blocks through a counter; each thread adds up its own integer
// totals, summed at the end, so the result does not depend on the number
// of threads. The JSON lines go out in session order: a thread does not
// run more than a fixed window of blocks ahead of the writer, which is the
// calling thread. Throws the first failure of any thread (replay::
// Werkzeugfehler when a file or the output cannot be written) after all
// threads have stopped.
Laufergebnis Simulieren(const Simulationsplan& plan, unsigned threads, const std::string& heute,
                        const Laufziele& ziele);

}  // namespace tarvello::sim
