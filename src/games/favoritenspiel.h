#pragma once

namespace tarvello {

struct Coup;
struct Spiel;

// "27 Zwillinge aus 24": the favourites game. Marks on the board every
// number that fell exactly twice among the 24 newest spins (slots 1 to 24).
void Button27Click(Spiel& spiel, Coup& coup);

}  // namespace tarvello
