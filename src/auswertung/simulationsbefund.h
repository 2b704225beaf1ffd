#pragma once

#include <QString>

#include <string>
#include <vector>

#include "bericht/posten.h"
#include "bericht/simulationsbericht.h"
#include "simulation/simulation.h"
#include "zeichnung/diagrammdaten.h"

namespace tarvello::auswertung {

// A finished simulation as the page shows it: the order (seed included, so
// that a session can be made again), the run's description and what the
// simulation library made of it, with the fan chart's series and title.
class Simulationsbefund {
public:
    // `sitzungszeilen`: the sessions' JSON lines, collected as they were
    // played.
    Simulationsbefund(simulation::Simulationsauftrag auftrag, bool seedGezogen,
                      simulation::Simulationsergebnis ergebnis, std::string sitzungszeilen = {});

    const simulation::Simulationsauftrag& Auftrag() const { return auftrag_; }
    const bericht::Laufbeschreibung& Lauf() const { return lauf_; }
    const simulation::Simulationsergebnis& Ergebnis() const { return ergebnis_; }
    const TarvelloFaecher& Faecher() const { return daten_; }
    const QString& Titel() const { return titel_; }
    // The report's lines, what was played and what came of it.
    std::vector<bericht::Posten> Posten() const;
    // The run as tarvello-sim --json writes it: a line per session, then
    // the summary.
    std::string JsonZeilen() const;

private:
    simulation::Simulationsauftrag auftrag_;
    bericht::Laufbeschreibung lauf_;
    simulation::Simulationsergebnis ergebnis_;
    std::string sitzungszeilen_;
    TarvelloFaecher daten_{};
    QString titel_;
};

}  // namespace tarvello::auswertung
