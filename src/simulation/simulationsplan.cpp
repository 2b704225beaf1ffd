/*
 * Translates an order into the plan its sessions share: the block of session numbers for this
 * part, the lines played beforehand and the chart's sampling points.
 */
#include "simulation/simulationsplan.h"

#include <algorithm>

#include "backtest/vorspann.h"
#include "rahmen/int128.h"
#include "simulation/simulation.h"

namespace tarvello::simulation {

using rahmen::Int128;

std::vector<std::uint32_t> Faecherspalten(std::uint32_t coups, std::uint32_t hoechstens)
{
    const std::uint32_t anzahl = std::min(coups, hoechstens);
    std::vector<std::uint32_t> spalten;
    spalten.reserve(anzahl + 1);
    // Multiplying before dividing spreads the rounding: 10 coups in at most 4 steps give 0, 2, 5,
    // 7, 10. As anzahl never exceeds coups, no coup appears twice.
    for (std::uint32_t j = 0; j <= anzahl; ++j)
        spalten.push_back(static_cast<std::uint32_t>(std::uint64_t{coups} * j / anzahl));
    return spalten;
}

Simulationsplan Simulationsplan::Aus(const Simulationsauftrag& auftrag, bool permanenzen)
{
    Simulationsplan plan;
    plan.Seed = auftrag.Seed;
    plan.Sitzungen = auftrag.Sitzungen;
    // The last session of part `teil`, 0 for part 0. With 10 sessions in 3 parts the limits are 0,
    // 3, 6 and 10, so the parts play 1-3, 4-6 and 7-10 without gap or overlap.
    const auto grenze = [&](std::uint32_t teil) {
        return static_cast<std::uint64_t>(Int128{teil} * auftrag.Sitzungen / std::max(auftrag.Teile, 1u));
    };
    plan.ErsteSitzung = grenze(auftrag.Teil - 1) + 1;
    plan.LetzteSitzung = grenze(auftrag.Teil);
    plan.Coups = auftrag.Coups;
    plan.Ruin = auftrag.Ruin;
    plan.Stopps = auftrag.Stopps;
    plan.Vorspann = backtest::Vorspannzeilen(auftrag.Anfangssaldo, auftrag.Spiele, auftrag.MaxVerlust);
    if (auftrag.Faecherspalten > 0) plan.Spalten = Faecherspalten(auftrag.Coups, auftrag.Faecherspalten);
    plan.Permanenzen = permanenzen;
    return plan;
}

}  // namespace tarvello::simulation
