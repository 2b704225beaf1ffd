#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "simulation/rasterachse.h"
#include "simulation/simulation.h"

namespace tarvello::simulation {

struct Teilergebnis;

// The text of a part's file, line by line:
//   tarvello-sim teilergebnis FORMAT
//   teil K N / sitzungen / coups / seed / anfangssaldo / maxverlust /
//   spiele / ruin / stopps          the order (a dialog's text in hex)
//   raster A, then A lines achse NAME VON BIS SCHRITT
// of a single run
//   summen ... (20 totals), endsalden E, then E lines e SALDO ANZAHL
//   faecher SPALTEN BREITE SITZUNGEN, then one line spalte ... a column
// of a map, for each cell in cell order, on one line
//   zelle Z WERT... (its value on each axis) and its 20 totals
// and then for each cell but the reference
//   paar Z ... (10 paired totals)
// and last
//   pruefsumme HEX                  FNV-1a over every byte before it
std::string Teiltext(const Teilergebnis& teil);

// The balance the sessions of an order start from, as the lines before
// their first spin leave the game; none when the game refuses one of them.
using Startsaldoquelle = std::optional<std::int32_t> (*)(const Simulationsauftrag& auftrag);

// Reads a part's file back (with "\n" or "\r\n" line ends), each total
// checked against the bounds of the order (teilgrenzen.h), whose start
// balance `startsaldo` tells. Throws rahmen::Werkzeugfehler naming `datei`
// when the text is no part of tarvello-sim, of another format version, or
// damaged. Nothing is allocated beyond what the order's sessions can fill.
Teilergebnis Teillesen(std::string_view text, std::string_view datei, Startsaldoquelle startsaldo);

// The most bytes the part of a map over `achsen` can have, whatever its
// sessions do: its order's lines, and every total of every cell as wide
// as a total can be written.
std::uint64_t GroessterRasterteil(const Simulationsauftrag& auftrag, std::span<const Rasterachse> achsen);

}  // namespace tarvello::simulation
