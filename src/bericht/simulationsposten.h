#pragma once

#include <string>
#include <vector>

#include "bericht/posten.h"

namespace tarvello::simulation {
struct Simulationsergebnis;
}

namespace tarvello::bericht {

struct Laufbeschreibung;

// The lines of the simulation report, as the text report writes them and a
// window shows them; each carries its figures by their keys in the JSON
// line {"zusammenfassung": {...}} (an interval's ends as "/0" and "/1").

// What was played: sessions and coups, games, start balance, seed.
std::vector<Posten> Laufposten(const Laufbeschreibung& lauf, const simulation::Simulationsergebnis& ergebnis);
// What came of it: result per session measured and expected from the
// stake, percentiles, shares, return per piece staked, falls, restarts,
// ruin.
std::vector<Posten> Ergebnisposten(const Laufbeschreibung& lauf, const simulation::Simulationsergebnis& ergebnis);
// The paragraphs under the figures, unbroken: what the measured and the
// expected result are and why they differ, and below 30 sessions that the
// intervals are rough.
std::vector<std::string> Ergebnishinweise(const simulation::Simulationsergebnis& ergebnis);

}  // namespace tarvello::bericht
