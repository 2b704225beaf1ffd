#pragma once

namespace tarvello {

struct Coup;
struct Spiel;

// "6   7 er in Satzanzeige": writes the numbers that the two-thirds-law
// signals call for into the bet list, then marks on the board every number
// that stands in it. Marks that are already shown stay.
void Button6Click(Spiel& spiel, Coup& coup);

}  // namespace tarvello
