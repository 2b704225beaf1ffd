/*
 * Builds an emptied spin history at compile time, filled with Leer because 0 is itself a wheel
 * number.
 */
#include "core/spielstand.h"

namespace tarvello {

namespace {

constexpr auto LeerePermanenz = [] {
    std::array<std::int32_t, AnzahlPermanenzplaetze> permanenz{};
    permanenz.fill(Leer);
    return permanenz;
}();

}  // namespace

void Spielstand::PermanenzLeeren()
{
    Permanenz = LeerePermanenz;
}

}  // namespace tarvello
