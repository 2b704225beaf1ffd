#pragma once

namespace tarvello {

struct Coup;
struct Spiel;

// "35   Abfrage der Spiele": runs the selected games, the two-thirds law
// first, each as its check box stands now.
void Button35Click(Spiel& spiel, Coup& coup);

}  // namespace tarvello
