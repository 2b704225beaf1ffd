#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "auswertung/laufsteuerung.h"
#include "auswertung/protokollauftrag.h"
#include "auswertung/seedbefund.h"
#include "auswertung/simulationsvorhaben.h"
#include "bericht/rasterbericht.h"
#include "simulation/raster.h"
#include "simulation/rasterachse.h"
#include "simulation/rasterbild.h"
#include "zeichnung/diagrammdaten.h"
#include "zeichnung/rasterdiagramm.h"

namespace tarvello::auswertung {

// What a map was asked to play: the order (seed included, the system's
// settings those of the reference) and its one or two axes.
struct Rastervorhaben : Simulationsvorhaben {
    std::vector<simulation::Rasterachse> Achsen;

    // Every session is played once per cell; the second look's two runs
    // after the first look count no progress of their own.
    std::uint64_t Durchgaenge() const { return simulation::Rasterzellen(Achsen); }
};

// A finished map as the Raster page shows it: its plan, what the
// simulation library made of it, the head, the cells' table and the second
// look of the text report with their paragraphs, and the chart's data and
// title.
class Rasterbefund : public Seedbefund<Rasterbefund, Rastervorhaben> {
public:
    Rasterbefund(Rastervorhaben vorhaben, simulation::Rasterergebnis raster);

    // The first look counted in sessions, then the second look. Throws as
    // simulation::Rastern.
    static simulation::Rasterergebnis Rechnen(const Rastervorhaben& vorhaben, const simulation::Laufziele& ziele);

    const simulation::Rasterergebnis& Raster() const { return raster_; }
    // The report's first line and what was played, a label and a text each.
    const std::string& Ueberschrift() const { return ueberschrift_; }
    const std::vector<std::pair<std::string, std::string>>& Kopf() const { return kopf_; }
    // A row per cell; the second look beside the first.
    const bericht::Rastertabelle& Zellen() const { return zellen_; }
    const bericht::Rastertabelle& Blick() const { return blick_; }
    // The line above the second look, and the paragraphs under each table.
    const std::string& Blickueberschrift() const { return blickueberschrift_; }
    const std::vector<std::string>& Hinweise() const { return hinweise_; }
    const std::vector<std::string>& Blickhinweise() const { return blickhinweise_; }
    const QString& Titel() const { return titel_; }
    bool HatDiagramm() const { return !raster_.Zellen.empty(); }
    zeichnung::Rasterdiagramm Diagramm() const { return {daten_, titel_}; }
    // The report as CSV: its heading and head, the cells, the paragraphs,
    // the second look and its paragraphs.
    QByteArray AlsCsv() const;
    // What tarvello-sim --raster --json writes: a map has no session lines,
    // its one line {"raster": …} holds every figure, made from the result
    // shown.
    Protokollauftrag Protokoll() const;

private:
    simulation::Rasterergebnis raster_;
    std::string ueberschrift_;
    std::vector<std::pair<std::string, std::string>> kopf_;
    bericht::Rastertabelle zellen_;
    bericht::Rastertabelle blick_;
    std::string blickueberschrift_;
    std::vector<std::string> hinweise_;
    std::vector<std::string> blickhinweise_;
    simulation::Rasterbild bild_;
    TarvelloRaster daten_{};
    QString titel_;
};

}  // namespace tarvello::auswertung
