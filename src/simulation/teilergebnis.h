#pragma once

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
// histograms; of a map of settings (Raster) instead every cell's settings
// and totals and the paired totals against the reference cell, without
// final balances or a fan. Only integers: the parts added up give the very
// totals of one run, and the figures made from them are the same bytes.
//
// The part's file: its text and reader in teilformat.h, the lines and the
// checksum in teilzeilen.h, the rules of its totals in teilgrenzen.h, the
// merge in teilzusammenfuehrung.h; the file read from its name in
// teildateitext.h.
struct Teilergebnis {
    // The first line of its file: these words, a blank, Formatversion.
    static constexpr std::string_view Kennung = "tarvello-sim teilergebnis";
    // Raised when the file's layout changes; an older or newer file is refused.
    static constexpr int Formatversion = 4;

    Simulationsauftrag Auftrag;
    std::vector<Rasterachse> Raster;  // none: a single run
    Simulationssummen Summen;             // of a single run
    std::optional<Faecher> Faecherdaten;  // of a single run
    Rastersummen Rasterdaten;             // of a map

    // Plays the order's part, a single run always with the fan's columns
    // (the merge may be asked for the chart), or the first look of the map
    // over `raster`. Session lines and files go where `ziele` says (a map
    // writes neither). A map whose part could come to HoechstensTeilbytes
    // or more is refused before it plays (rahmen::Werkzeugfehler).
    static Teilergebnis Spielen(const Simulationsauftrag& auftrag, const Laufziele& ziele,
                                std::span<const Rasterachse> raster = {});

    // The part as the text of its file, ending in a checksum over it.
    std::string Text() const;
    // Reads a part's file back (Teillesen), the start balance of each order
    // told by the game. Throws rahmen::Werkzeugfehler naming `datei`.
    static Teilergebnis Lesen(std::string_view text, std::string_view datei);
};

// Throws rahmen::Werkzeugfehler when a part's text of `bytes` is more than
// --zusammenfuehren reads (HoechstensTeilbytes): before its file is written.
void TeilgroessePruefen(std::uint64_t bytes);

}  // namespace tarvello::simulation
