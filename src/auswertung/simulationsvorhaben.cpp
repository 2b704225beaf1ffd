/*
 * Connects a plan with the controls of its run: one function passes on the cancel flag and the
 * progress, the other words the progress for display.
 */
#include "auswertung/simulationsvorhaben.h"

#include <limits>

#include "rahmen/fortschritt.h"

namespace tarvello::auswertung {

// The targets point into `steuerung`, which must therefore outlive the run.
simulation::Laufziele Gesteuert(Laufsteuerung& steuerung, simulation::Sitzungsziel* sitzungen)
{
    simulation::Laufziele ziele;
    ziele.Sitzungen = sitzungen;
    ziele.Abbruch = &steuerung.Abbruch;
    ziele.Fortschritt = [&steuerung](std::uint64_t fertig) { steuerung.Stand = fertig; };
    return ziele;
}

Laufumfang Sitzungsumfang(const Simulationsvorhaben& vorhaben, std::uint64_t durchgaenge)
{
    const std::uint64_t sitzungen = vorhaben.Auftrag.Sitzungen;
    // Multiplied as double, so large counts cannot wrap: 1000 coups in 3 passes make 3000 per
    // session. The lambda copies the figures and does not need the plan later.
    const double coups = static_cast<double>(vorhaben.Auftrag.Coups) * static_cast<double>(durchgaenge);
    return {sitzungen, [sitzungen, coups](std::uint64_t fertig, double sekunden) {
                // A window's line has room for the longest form.
                return QString::fromStdString(rahmen::Fortschrittsstand(fertig, sitzungen, coups, sekunden,
                                                                        std::numeric_limits<std::size_t>::max()));
            }};
}

}  // namespace tarvello::auswertung
