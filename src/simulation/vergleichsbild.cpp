/*
 * Collects each variant's fan and name in parallel arrays for the chart.
 */
#include "simulation/vergleichsbild.h"

#include "simulation/vergleich.h"

namespace tarvello::simulation {

Vergleichsbild::Vergleichsbild(const Vergleichsergebnis& vergleich)
{
    for (const Variantenergebnis& v : vergleich.Varianten) {
        faecher_.push_back(v.Ergebnis.Faecher ? v.Ergebnis.Faecher->AlsDaten() : TarvelloFaecher{});
        namen_.push_back(v.Einstellungen.Text());
    }
    // Only once namen_ is complete: growing the vector moves its strings and can invalidate
    // earlier c_str() pointers.
    for (const std::string& name : namen_) zeiger_.push_back(name.c_str());
}

TarvelloVergleich Vergleichsbild::AlsDaten() const
{
    return {faecher_.data(), zeiger_.data(), faecher_.size()};
}

}  // namespace tarvello::simulation
