#include "auswertung/simulationsbefund.h"

#include "bericht/diagrammtitel.h"
#include "bericht/simulationsposten.h"
#include "rahmen/ausgabe.h"

namespace tarvello::auswertung {

Simulationsbefund::Simulationsbefund(simulation::Simulationsauftrag auftrag, bool seedGezogen,
                                     simulation::Simulationsergebnis ergebnis, std::string sitzungszeilen)
    : auftrag_(std::move(auftrag)),
      lauf_(bericht::Laufbeschreibung::Aus(auftrag_, seedGezogen)),
      ergebnis_(std::move(ergebnis)),
      sitzungszeilen_(std::move(sitzungszeilen))
{
    // The series points into the result's columns, which live here now.
    if (ergebnis_.Faecher) daten_ = ergebnis_.Faecher->AlsDaten();
    titel_ = QString::fromStdString(bericht::Faechertitel(lauf_));
}

std::vector<bericht::Posten> Simulationsbefund::Posten() const
{
    std::vector<bericht::Posten> posten = bericht::Laufposten(lauf_, ergebnis_);
    for (bericht::Posten& p : bericht::Ergebnisposten(lauf_, ergebnis_)) posten.push_back(std::move(p));
    return posten;
}

std::string Simulationsbefund::JsonZeilen() const
{
    std::string text = sitzungszeilen_;
    rahmen::Ausgabe ausgabe(text);
    bericht::ZusammenfassungAlsJson(ausgabe, lauf_, ergebnis_);
    ausgabe.Leeren();
    return text;
}

}  // namespace tarvello::auswertung
