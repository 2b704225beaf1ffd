#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "simulation/faecher.h"
#include "simulation/raster.h"
#include "simulation/simulation.h"
#include "simulation/simulationssummen.h"

namespace tarvello::simulation {

// What one part of a run split over machines (Simulationsauftrag::Teil of
// Teile) leaves for the merge: the order (options, seed, which part), every
// integer total, the per-value counts of the final balances and the fan's
// histograms; of a map of settings (Raster) instead every cell's totals and
// final balances and the paired totals against the reference cell, without
// a fan. Only integers: the parts added up give the very totals of
// one run, and the figures made from them are the same bytes.
struct Teilergebnis {
    // The first line of its file: these words, a blank, Formatversion.
    static constexpr std::string_view Kennung = "tarvello-sim teilergebnis";
    // Raised when the file's layout changes; an older or newer file is refused.
    static constexpr int Formatversion = 3;

    Simulationsauftrag Auftrag;
    std::vector<Rasterachse> Raster;  // none: a single run
    Simulationssummen Summen;             // of a single run
    std::optional<Faecher> Faecherdaten;  // of a single run
    Rastersummen Rasterdaten;             // of a map

    // Plays the order's part, a single run always with the fan's columns
    // (the merge may be asked for the chart), or the first look of the map
    // over `raster`. Session lines and files go where `ziele` says (a map
    // writes neither).
    static Teilergebnis Spielen(const Simulationsauftrag& auftrag, const Laufziele& ziele,
                                std::span<const Rasterachse> raster = {});

    // The part as the text of its file, ending in a checksum over it.
    std::string Text() const;
    // Reads a part's file back (with "\n" or "\r\n" line ends). Throws
    // rahmen::Werkzeugfehler naming `datei` when the text is no part of
    // tarvello-sim, of another format version, or damaged: cut short,
    // changed without its checksum, or with a total that the order or the
    // other totals rule out. Nothing is allocated beyond what the order's
    // sessions can fill.
    static Teilergebnis Lesen(std::string_view text, std::string_view datei);
};

// A part's file as the user named it, and what it holds.
struct Teildatei {
    std::string Name;
    Teilergebnis Teil;
};

// Adds up the parts of one run into that run's result, as if it had been
// played at once; `auftrag` becomes the whole run's order. Throws
// rahmen::Werkzeugfehler, naming the files, when a part belongs to another
// run (other options, seed or number of parts), is given twice, or is
// missing.
Simulationsergebnis Zusammenfuehren(const std::vector<Teildatei>& teile, Simulationsauftrag& auftrag);

// The same for the parts of a map: the map's first look as one run would
// have it, without its second look (see ZweitenBlickSpielen), which only
// the whole map can pick. Throws as Zusammenfuehren.
Rasterergebnis RasterZusammenfuehren(const std::vector<Teildatei>& teile, Simulationsauftrag& auftrag);

}  // namespace tarvello::simulation
