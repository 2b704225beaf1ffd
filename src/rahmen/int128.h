#pragma once

namespace tarvello::rahmen {

// Sums over many sessions that a 64-bit integer could not hold in every
// case (a billion sessions of ten million coups), kept exact.
__extension__ using Int128 = __int128;

}  // namespace tarvello::rahmen
