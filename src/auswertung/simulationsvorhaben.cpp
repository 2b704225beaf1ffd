#include "auswertung/simulationsvorhaben.h"

namespace tarvello::auswertung {

simulation::Laufziele Gesteuert(Laufsteuerung& steuerung, simulation::Sitzungsziel* sitzungen)
{
    simulation::Laufziele ziele;
    ziele.Sitzungen = sitzungen;
    ziele.Abbruch = &steuerung.Abbruch;
    ziele.Fortschritt = [&steuerung](std::uint64_t fertig) { steuerung.Stand = fertig; };
    return ziele;
}

}  // namespace tarvello::auswertung
