#pragma once

namespace tarvello {

struct Coupbericht;
struct Spiel;

// "35   Abfrage der Spiele": runs the selected games, the two-thirds law
// first, each as its check box stands now.
void Button35Click(Spiel& spiel, Coupbericht& bericht);

}  // namespace tarvello
