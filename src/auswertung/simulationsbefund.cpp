/*
 * Turns a finished simulation into what the page shows and exports. The constructor takes over
 * plan and result and derives the run's description, the chart's series and its title; the
 * report's lines, paragraphs and CSV are then built from these on request. The log is not stored:
 * it is an order that plays the plan again.
 */
#include "auswertung/simulationsbefund.h"

#include "auswertung/csvtext.h"
#include "bericht/diagrammtitel.h"
#include "bericht/simulationsposten.h"
#include "bericht/sitzungszeilen.h"
#include "rahmen/ausgabe.h"

namespace tarvello::auswertung {

// The base takes the plan first, so the description is built from vorhaben_, not from the
// parameter already moved away.
Simulationsbefund::Simulationsbefund(Simulationsvorhaben vorhaben, simulation::Simulationsergebnis ergebnis)
    : Seedbefund(std::move(vorhaben), QStringLiteral("Simulation")),
      lauf_(bericht::Laufbeschreibung::Aus(vorhaben_.Auftrag, vorhaben_.SeedGezogen)),
      ergebnis_(std::move(ergebnis))
{
    // The series points into the result's columns, which live here now.
    if (ergebnis_.Faecher) daten_ = ergebnis_.Faecher->AlsDaten();
    titel_ = QString::fromStdString(bericht::Faechertitel(lauf_));
}

std::vector<bericht::Posten> Simulationsbefund::Posten() const
{
    // What was played comes first, then what came of it, as in AlsCsv.
    std::vector<bericht::Posten> posten = bericht::Laufposten(lauf_, ergebnis_);
    for (bericht::Posten& p : bericht::Ergebnisposten(lauf_, ergebnis_)) posten.push_back(std::move(p));
    return posten;
}

std::vector<std::string> Simulationsbefund::Hinweise() const { return bericht::Ergebnishinweise(ergebnis_); }

QByteArray Simulationsbefund::AlsCsv() const
{
    Csvtext csv;
    csv.Posten("Tarvello-Simulation", bericht::Laufposten(lauf_, ergebnis_));
    csv.Posten("Ergebnis", bericht::Ergebnisposten(lauf_, ergebnis_));
    csv.Absaetze(Hinweise());
    return csv.Text();
}

simulation::Simulationsergebnis Simulationsbefund::Rechnen(const Simulationsvorhaben& vorhaben,
                                                           const simulation::Laufziele& ziele)
{
    return simulation::Simulieren(vorhaben.Auftrag, ziele);
}

Protokollauftrag Simulationsbefund::Protokoll() const
{
    // The lambda captures a copy of the plan and not `this`, so the log can still be made after
    // this result is gone.
    const Simulationsvorhaben& vorhaben = vorhaben_;
    return {Protokollname(), vorhaben.Auftrag.Sitzungen,
            [vorhaben](rahmen::Ausgabe& ausgabe, Laufsteuerung& steuerung) {
                bericht::Sitzungszeilen sitzungen(ausgabe);
                // The session lines go out while the simulation plays; the summary needs its
                // finished result and so follows them.
                const simulation::Simulationsergebnis ergebnis = Rechnen(vorhaben, Gesteuert(steuerung, &sitzungen));
                bericht::ZusammenfassungAlsJson(
                    ausgabe, bericht::Laufbeschreibung::Aus(vorhaben.Auftrag, vorhaben.SeedGezogen), ergebnis);
            }};
}

}  // namespace tarvello::auswertung
