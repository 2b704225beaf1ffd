#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/spielauswahl.h"
#include "simulation/faecherbild.h"
#include "simulation/kennzahlen.h"
#include "simulation/simulationssummen.h"
#include "simulation/sitzungsstopps.h"

namespace tarvello::permanenzdatei {
class Permanenzablage;
}

namespace tarvello::simulation {

class Faecher;
class Sitzungsziel;
struct Simulationsplan;

// Bounds of what a simulation is asked for, the same for every program.
inline constexpr std::uint64_t HoechstensSitzungen = 1'000'000'000'000;
// The largest stop of a session in pieces.
inline constexpr std::int32_t HoechstensStopp = 2'000'000'000;
// Keeps every balance a session can reach inside the engine's 32-bit range,
// whatever the start balance.
inline constexpr std::uint32_t HoechstensCoups = 10'000'000;
inline constexpr unsigned HoechstensThreads = 1024;
// More parts of a run than any batch system's array would hold.
inline constexpr std::uint32_t HoechstensTeile = 1'000'000;

// Columns of the fan chart: enough for a smooth fan at any width it is
// drawn in.
inline constexpr std::uint32_t Faecherbreite = 250;

// What a simulation plays: many sessions, each a fresh game as the user
// plays it, with the spins of a fair wheel drawn from the seed.
struct Simulationsauftrag {
    std::uint64_t Sitzungen = 10000;
    std::uint32_t Coups = 1000;                // per session
    std::uint64_t Seed = 0;
    unsigned Threads = 1;
    std::optional<std::string> Anfangssaldo;   // the start-balance dialog's text; none: the dialog is not used
    std::optional<std::string> MaxVerlust;     // the max-loss dialog's text, played after the start balance; none: not used
    Spielauswahl Spiele;                       // the game selection's check boxes
    std::int32_t Ruin = 0;                     // a session is ruined at or below this balance
    Sitzungsstopps Stopps;                     // the player's own; none: every session plays all its coups
    std::uint32_t Faecherspalten = 0;          // the fan chart's columns (Faecherbreite); 0: no fan
    // Part `Teil` of `Teile` (from 1): only its contiguous block of the
    // sessions, floor((Teil - 1) * Sitzungen / Teile) + 1 to
    // floor(Teil * Sitzungen / Teile), numbered as in the whole run.
    std::uint32_t Teil = 1;
    std::uint32_t Teile = 1;
    std::string Heute;                         // the date the window would show; the game does not depend on it
};

// Where a run sends what it produces besides its result, and how its
// caller follows and stops it; each may be absent.
struct Laufziele {
    Sitzungsziel* Sitzungen = nullptr;                            // one line per session, in session order
    const permanenzdatei::Permanenzablage* Ablage = nullptr;      // one permanence file per session
    // Called on the calling thread about ten times a second with the
    // sessions done so far, and once at the end with all of them.
    std::function<void(std::uint64_t fertig)> Fortschritt;
    // Looked at every few thousand coups: once it is set, the run stops
    // and throws rahmen::Abgebrochen.
    const std::atomic<bool>* Abbruch = nullptr;
};

struct Simulationsergebnis {
    Simulationssummen Summen;
    Kennzahlen Zahlen;                  // the figures of the report, from the totals
    std::optional<Faecherbild> Faecher; // when the order asks for its columns
};

// Plays all sessions on the order's threads (see Durchlaufen in
// sitzungslauf.h: the result does not depend on the number of threads,
// the session lines go out in session order). Throws the first failure of
// any thread (rahmen::Werkzeugfehler when a file or the output cannot be
// written, or rahmen::Abgebrochen) after all threads have stopped.
Simulationsergebnis Simulieren(const Simulationsauftrag& auftrag, const Laufziele& ziele = {});

// The figures and the fan of a plan's integer totals: the same for one run
// as for the parts of a run added up.
Simulationsergebnis Ergebnis(const Simulationsplan& plan, Simulationssummen summen, const std::optional<Faecher>& faecher);

}  // namespace tarvello::simulation
