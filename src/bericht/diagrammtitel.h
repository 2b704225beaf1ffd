#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvello::simulation {
struct Vergleichsergebnis;
struct Rasterergebnis;
}

namespace tarvello::bericht {

struct Laufbeschreibung;

// The balance chart's title: what was played and how long
// ("Saldoverlauf: permanenz.txt, 1.500 Coups").
std::string Saldotitel(std::string_view name, std::int64_t coups);

// The fan chart's title: how many sessions of how many coups, which games,
// which seed.
std::string Faechertitel(const Laufbeschreibung& lauf);

// The comparison chart's title: how many variants over how many sessions
// of how many coups, which seed.
std::string Vergleichstitel(const simulation::Vergleichsergebnis& vergleich);

// The map's chart title: its axes, how many sessions of how many coups,
// which seed.
std::string Rastertitel(const simulation::Rasterergebnis& raster);

}  // namespace tarvello::bericht
