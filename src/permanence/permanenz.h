#pragma once

namespace tarvello {

struct Coup;
struct Spiel;

// "8  Permanenzverschiebung": moves the history on by one slot. Afterwards
// the newest spin sits in slot 0 and again in slot 1; slot 50 drops out.
void Button8Click(Spiel& spiel, Coup& coup);

// "11  Permanenzanzeige": draws slots 1 to 12 into the history column in the
// colours of the wheel.
void Button11Click(Spiel& spiel, Coup& coup);

}  // namespace tarvello
