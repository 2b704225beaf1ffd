#pragma once

#include <QString>
#include <memory>
#include <string>

#include "bericht/vergleichsbericht.h"
#include "simulation/vergleich.h"
#include "simulation/vergleichsbild.h"
#include "zeichnung/diagrammdaten.h"

namespace tarvello::auswertung {

// A finished comparison as the Vergleich page shows it: the order common to
// all variants (seed included), what the simulation library made of the
// variants, the two tables of the report and the chart's series and title.
class Vergleichsbefund {
public:
    // `sitzungszeilen`: the sessions' JSON lines of every variant, collected
    // as they were played.
    Vergleichsbefund(simulation::Simulationsauftrag auftrag, bool seedGezogen, simulation::Vergleichsergebnis vergleich,
                     std::string sitzungszeilen = {});
    // The chart's series point into the comparison held here.
    Vergleichsbefund(const Vergleichsbefund&) = delete;
    Vergleichsbefund& operator=(const Vergleichsbefund&) = delete;

    const simulation::Simulationsauftrag& Auftrag() const { return auftrag_; }
    bool SeedGezogen() const { return seedGezogen_; }
    const simulation::Vergleichsergebnis& Vergleich() const { return vergleich_; }
    // The figures of the single report, a column per variant; and the
    // paired differences to the first variant, a column per other variant.
    const bericht::Vergleichstabelle& Varianten() const { return varianten_; }
    const bericht::Vergleichstabelle& Differenzen() const { return differenzen_; }
    const TarvelloVergleich& Daten() const { return daten_; }
    const QString& Titel() const { return titel_; }
    // The run as tarvello-sim --json writes it with the same variants: a
    // line per session and variant, then the comparison.
    std::string JsonZeilen() const;

private:
    simulation::Simulationsauftrag auftrag_;
    bool seedGezogen_;
    simulation::Vergleichsergebnis vergleich_;
    std::string sitzungszeilen_;
    bericht::Vergleichstabelle varianten_;
    bericht::Vergleichstabelle differenzen_;
    simulation::Vergleichsbild bild_;
    TarvelloVergleich daten_{};
    QString titel_;
};

}  // namespace tarvello::auswertung
