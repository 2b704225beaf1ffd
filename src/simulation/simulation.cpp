/*
 * Turns an order into a plan, plays it and derives the figures from the integer totals. Simulieren
 * runs a single plan from start to end; Ergebnis does only the evaluation.
 */
#include "simulation/simulation.h"

#include "simulation/simulationsplan.h"
#include "simulation/sitzungslauf.h"

namespace tarvello::simulation {

Simulationsergebnis Ergebnis(const Simulationsplan& plan, Simulationssummen summen, const std::optional<Faecher>& faecher)
{
    Simulationsergebnis ergebnis;
    ergebnis.Zahlen = Kennzahlen::Aus(summen);
    if (faecher) ergebnis.Faecher = Faecherbild::Aus(*faecher, plan, summen);
    // Moved last, because the figures and the fan above still read the totals.
    ergebnis.Summen = std::move(summen);
    return ergebnis;
}

Simulationsergebnis Simulieren(const Simulationsauftrag& auftrag, const Laufziele& ziele)
{
    const Simulationsplan plan = Simulationsplan::Aus(auftrag, ziele.Ablage != nullptr);
    Laufsummen summen = Durchlaufen(std::span(&plan, 1), auftrag.Threads, auftrag.Heute, ziele);
    return Ergebnis(plan, std::move(summen.Summen.front()), summen.Faecherdaten.front());
}

}  // namespace tarvello::simulation
