#include "core/spielstand.h"

namespace tarvello {

void Spielstand::PermanenzLeeren()
{
    Permanenz.fill(Leer);
}

}  // namespace tarvello
