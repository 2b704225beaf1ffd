#pragma once

namespace tarvello {

struct Coup;
struct Spiel;

// "9  Vergleich der 7 Zahlen": the two-thirds law. Satzsignal5, 6 and 7 say
// whether the 5, 6 or 7 newest numbers, and the one before them (the guard),
// are all different. The bet display turns the signals into bets.
void Button9Click(Spiel& spiel, Coup& coup);

}  // namespace tarvello
