#pragma once

namespace tarvello {

struct Spiel;

// "OK" of the start-balance dialog: takes the text of its field
// (Einstellung.Form2Edit1) as the new start balance. A text that is no
// integer, or lies outside -1000000000 to 1000000000, throws Eingabefehler
// and changes nothing.
void Form2Button1Click(Spiel& spiel);

// "OK" of the max-loss dialog: takes the text of its field
// (Einstellung.Form3Edit2) as MaxVerlust and sets the loss limit from it,
// the start balance minus MaxVerlust; the text stays the setting that the
// restarts read again. A text that is no integer, or lies outside 1 to
// 1000000000, throws Eingabefehler, changes nothing in the game and puts
// the field back to the text last taken.
void Form3Button1Click(Spiel& spiel);

}  // namespace tarvello
