#include "auswertung/simulationsbefund.h"

#include "bericht/diagrammtitel.h"

namespace tarvello::auswertung {

Simulationsbefund::Simulationsbefund(simulation::Simulationsauftrag auftrag, bool seedGezogen,
                                     simulation::Simulationsergebnis ergebnis)
    : auftrag_(std::move(auftrag)),
      lauf_(bericht::Laufbeschreibung::Aus(auftrag_, seedGezogen)),
      ergebnis_(std::move(ergebnis))
{
    // The series points into the result's columns, which live here now.
    if (ergebnis_.Faecher) daten_ = ergebnis_.Faecher->AlsDaten();
    titel_ = QString::fromStdString(bericht::Faechertitel(lauf_));
}

}  // namespace tarvello::auswertung
