#pragma once

#include <string>
#include <vector>

#include "bericht/posten.h"
#include "bericht/textsatz.h"
#include "simulation/raster.h"

namespace tarvello::rahmen {
class Ausgabe;
}

namespace tarvello::bericht {

// The tables of a map. The cells with the expected result from the stake and the measured mean,
// each with its standard error, the shares ruined and in plus, the mean
// coups, and the paired differences to the reference marked "*" by Holm.
Berichtstabelle Zellentabelle(const simulation::Rasterergebnis& raster);
// The second look beside the first: the best cell's and the reference's
// mean, the lead measured and expected, rows of a label and two texts.
Berichtstabelle Blicktabelle(const simulation::Rasterergebnis& raster);
// The paragraphs under the cells and under the second look, unbroken.
std::vector<std::string> Rasterhinweise(const simulation::Rasterergebnis& raster);
std::vector<std::string> Blickhinweise(const simulation::Rasterergebnis& raster);
// The reference in words: "Zelle 5 (maxverlust=200 sitzungsverlust=100),
// die Einstellungen der Optionen" or "… die erste Zelle; …".
std::string Referenztext(const simulation::Rasterergebnis& raster);

// The report's first line, "Tarvello-Simulation: Raster von 9 Zellen
// (maxverlust × sitzungsverlust) auf denselben Zahlen".
std::string Rasterueberschrift(const simulation::Rasterergebnis& raster);
// What was played, as the report's head names it: sessions, seed (how to
// repeat it when it was drawn), ruin line, axes, reference; a label and a
// text each (Posten's name and value).
std::vector<Posten> Rasterkopf(const simulation::Rasterergebnis& raster, bool seedGezogen);
// The line above the second look, naming the best cell.
std::string Blickueberschrift(const simulation::Rasterergebnis& raster);

// The report for people, in German: what was played, the cells, the notes,
// the second look.
void RasterSchreiben(rahmen::Ausgabe& aus, const simulation::Rasterergebnis& raster, bool seedGezogen);

// The last JSON line: {"raster": {"achsen": [...], "zellen": [...], "zweiter_blick": {...}}}.
void RasterAlsJson(rahmen::Ausgabe& aus, const simulation::Rasterergebnis& raster);

}  // namespace tarvello::bericht
