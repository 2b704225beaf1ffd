#include "auswertung/simulationsbefund.h"

#include "bericht/csvtext.h"
#include "bericht/diagrammtitel.h"
#include "bericht/simulationsposten.h"
#include "bericht/sitzungszeilen.h"
#include "rahmen/ausgabe.h"

namespace tarvello::auswertung {

Simulationsbefund::Simulationsbefund(Simulationsvorhaben vorhaben, simulation::Simulationsergebnis ergebnis)
    : vorhaben_(std::move(vorhaben)),
      lauf_(bericht::Laufbeschreibung::Aus(vorhaben_.Auftrag, vorhaben_.SeedGezogen)),
      ergebnis_(std::move(ergebnis))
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

std::vector<std::string> Simulationsbefund::Hinweise() const { return bericht::Ergebnishinweise(ergebnis_); }

QByteArray Simulationsbefund::AlsCsv() const
{
    bericht::Csvtext csv;
    csv.Posten("Tarvello-Simulation", bericht::Laufposten(lauf_, ergebnis_));
    csv.Posten("Ergebnis", bericht::Ergebnisposten(lauf_, ergebnis_));
    csv.Absaetze(Hinweise());
    return QByteArray::fromStdString(csv.Text());
}

std::shared_ptr<const Simulationsbefund> Simulationsarbeit(Simulationsvorhaben vorhaben, Laufsteuerung& steuerung)
{
    simulation::Simulationsergebnis ergebnis = simulation::Simulieren(vorhaben.Auftrag, Gesteuert(steuerung));
    return std::make_shared<const Simulationsbefund>(std::move(vorhaben), std::move(ergebnis));
}

QString Simulationsbefund::Kennung() const { return QStringLiteral("Seed %1").arg(Auftrag().Seed); }

QString Simulationsbefund::Dateistamm() const { return QStringLiteral("simulation-seed-%1").arg(Auftrag().Seed); }

Protokollauftrag Simulationsbefund::Protokoll() const
{
    const Simulationsvorhaben& vorhaben = vorhaben_;
    return {QStringLiteral("Simulation mit Seed %1").arg(vorhaben.Auftrag.Seed), vorhaben.Auftrag.Sitzungen,
            [vorhaben](rahmen::Ausgabe& ausgabe, Laufsteuerung& steuerung) {
                bericht::Sitzungszeilen sitzungen(ausgabe);
                const simulation::Simulationsergebnis ergebnis =
                    simulation::Simulieren(vorhaben.Auftrag, Gesteuert(steuerung, &sitzungen));
                bericht::ZusammenfassungAlsJson(
                    ausgabe, bericht::Laufbeschreibung::Aus(vorhaben.Auftrag, vorhaben.SeedGezogen), ergebnis);
            }};
}

}  // namespace tarvello::auswertung
