#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "auswertung/laufsteuerung.h"
#include "auswertung/protokollauftrag.h"
#include "auswertung/seedbefund.h"
#include "auswertung/simulationsvorhaben.h"
#include "bericht/vergleichsbericht.h"
#include "simulation/variante.h"
#include "simulation/vergleich.h"
#include "simulation/vergleichsbild.h"
#include "zeichnung/diagrammdaten.h"
#include "zeichnung/vergleichsdiagramm.h"

namespace tarvello::auswertung {

// What a comparison was asked to play: the order common to all variants
// (seed included) and the variants, the first the reference.
struct Vergleichsvorhaben : Simulationsvorhaben {
    std::vector<simulation::Variante> Varianten;

    // Every session is played once per variant.
    std::uint64_t Durchgaenge() const { return Varianten.size(); }
};

// A finished comparison as the Vergleich page shows it: its plan, what the
// simulation library made of the variants, the head and the two tables of
// the report, and the chart's series and title.
class Vergleichsbefund : public Seedbefund<Vergleichsbefund, Vergleichsvorhaben> {
public:
    Vergleichsbefund(Vergleichsvorhaben vorhaben, simulation::Vergleichsergebnis vergleich);

    // The variants played on the same spins. Throws as
    // simulation::Vergleichen.
    static simulation::Vergleichsergebnis Rechnen(const Vergleichsvorhaben& vorhaben, const simulation::Laufziele& ziele);

    const simulation::Vergleichsergebnis& Vergleich() const { return vergleich_; }
    // What was played, as the text report opens: sessions, seed, ruin line,
    // reference.
    const std::vector<bericht::Vergleichszeile>& Kopf() const { return kopf_; }
    // The figures of the single report, a column per variant; and the
    // paired differences to the first variant, a column per other variant.
    const bericht::Vergleichstabelle& Varianten() const { return varianten_; }
    const bericht::Vergleichstabelle& Differenzen() const { return differenzen_; }
    // The paragraphs under the differences (the marks and for how many
    // comparisons they account, the two results, rough figures below 30
    // sessions) and a verdict per variant, as the text report has them.
    const std::vector<std::string>& Hinweise() const { return hinweise_; }
    const std::vector<std::string>& Urteile() const { return urteile_; }
    const TarvelloVergleich& Daten() const { return daten_; }
    const QString& Titel() const { return titel_; }
    bool HatDiagramm() const { return daten_.AnzahlVarianten > 0; }
    zeichnung::Vergleichsdiagramm Diagramm() const { return {daten_, titel_}; }
    // The report as CSV: its heading and head, both tables, the paragraphs
    // and the verdicts.
    QByteArray AlsCsv() const;
    // The run as tarvello-sim --json writes it with the same variants (a
    // line per session and variant, then the comparison), played again
    // from the plan when it is saved.
    Protokollauftrag Protokoll() const;

private:
    simulation::Vergleichsergebnis vergleich_;
    std::vector<bericht::Vergleichszeile> kopf_;
    bericht::Vergleichstabelle varianten_;
    bericht::Vergleichstabelle differenzen_;
    std::vector<std::string> hinweise_;
    std::vector<std::string> urteile_;
    simulation::Vergleichsbild bild_;
    TarvelloVergleich daten_{};
    QString titel_;
};

}  // namespace tarvello::auswertung
