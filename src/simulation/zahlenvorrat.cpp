/*
 * Draws a session's wheel numbers on demand and stores them.
 */
#include "simulation/zahlenvorrat.h"

#include "zufall/gleichverteilt.h"
#include "zufall/sitzungszufall.h"

namespace tarvello::simulation {

void Zahlenvorrat::Neu(std::uint64_t seed, std::uint64_t nummer)
{
    zufall_ = zufall::Sitzungszufall(seed, nummer);
    // The capacity stays, so later sessions can reuse the memory.
    zahlen_.clear();
}

void Zahlenvorrat::Ziehen()
{
    zahlen_.push_back(static_cast<std::uint8_t>(zufall::Radzahl(zufall_)));
}

}  // namespace tarvello::simulation
