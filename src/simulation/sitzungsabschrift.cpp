#include "simulation/sitzungsabschrift.h"

#include "simulation/simulation.h"
#include "simulation/simulationsplan.h"
#include "simulation/sitzungsspieler.h"

namespace tarvello::simulation {

// The session's player keeps its spins as text, the way --permanenzen
// writes them, so the spins come from the very code the run played.
Sitzungsabschrift Sitzungsabschrift::Aus(const Simulationsauftrag& auftrag, std::uint64_t nummer)
{
    Simulationsplan plan = Simulationsplan::Aus(auftrag, true);
    plan.Spalten.clear();
    Sitzungsspieler spieler(plan, auftrag.Heute);
    Sitzungsabschrift abschrift;
    abschrift.Bilanz = spieler.Spielen(nummer);
    abschrift.Zahlen = spieler.Zahlentext();
    return abschrift;
}

}  // namespace tarvello::simulation
