#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "auswertung/laufsteuerung.h"
#include "auswertung/protokollauftrag.h"
#include "auswertung/seedbefund.h"
#include "auswertung/simulationsvorhaben.h"
#include "bericht/posten.h"
#include "bericht/simulationsbericht.h"
#include "simulation/simulation.h"
#include "zeichnung/diagrammdaten.h"
#include "zeichnung/faecherdiagramm.h"

namespace tarvello::auswertung {

// A finished simulation as the page shows it: its plan (seed included, so
// that a session or the log can be made again), the run's description and
// what the simulation library made of it, with the fan chart's series and
// title.
class Simulationsbefund : public Seedbefund<Simulationsbefund, Simulationsvorhaben> {
public:
    Simulationsbefund(Simulationsvorhaben vorhaben, simulation::Simulationsergebnis ergebnis);

    // The simulation with the fan chart's columns. Throws as
    // simulation::Simulieren.
    static simulation::Simulationsergebnis Rechnen(const Simulationsvorhaben& vorhaben, const simulation::Laufziele& ziele);

    const bericht::Laufbeschreibung& Lauf() const { return lauf_; }
    const simulation::Simulationsergebnis& Ergebnis() const { return ergebnis_; }
    const TarvelloFaecher& Faecher() const { return daten_; }
    const QString& Titel() const { return titel_; }
    // A fan when the order asked for its columns.
    bool HatDiagramm() const { return ergebnis_.Faecher.has_value(); }
    zeichnung::Faecherdiagramm Diagramm() const { return {daten_, titel_}; }
    // The report's lines, what was played and what came of it.
    std::vector<bericht::Posten> Posten() const;
    // The paragraphs under the figures, as the text report has them.
    std::vector<std::string> Hinweise() const;
    // The report as CSV, in the order of the text report: its heading and
    // what was played, then what came of it and the paragraphs under it.
    QByteArray AlsCsv() const;
    // The run as tarvello-sim --json writes it (a line per session, then
    // the summary), played again from the plan when it is saved.
    Protokollauftrag Protokoll() const;

private:
    bericht::Laufbeschreibung lauf_;
    simulation::Simulationsergebnis ergebnis_;
    TarvelloFaecher daten_{};
    QString titel_;
};

}  // namespace tarvello::auswertung
