#pragma once

namespace tarvello {

struct Spiel;

// "OK" of the start-balance dialog: takes the text of its field
// (Einstellung.Form2Edit1) as the new start balance. A text that is no
// integer, or lies outside -1000000000 to 1000000000, throws Eingabefehler
// and changes nothing.
void Form2Button1Click(Spiel& spiel);

// "OK" of the max-loss dialog: takes the text of its field
// (Einstellung.Form3Edit2) as MaxVerlust and sets the loss limit from it.
void Form3Button1Click(Spiel& spiel);

}  // namespace tarvello
