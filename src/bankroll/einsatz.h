#pragma once

namespace tarvello {

struct Coup;
struct Spiel;

// "7  Einsatzberechnung": one piece on every marked number. Counts the marks
// into EinsatzCoup (shown in Label32) and takes the bet snapshot that the
// next confirmation settles.
void Button7Click(Spiel& spiel, Coup& coup);

// "14  Gewinnvorermittlung": takes the bet snapshot once more.
void Button14Click(Spiel& spiel, Coup& coup);

}  // namespace tarvello
