#pragma once

#include <cstdint>
#include <string_view>

namespace tarvello {

struct Coupbericht;
struct Spiel;

// The main window's own commands, without the window. The view forwards the
// user's events here and draws the Spiel afterwards.

// The activation step: initialises the game once, when the window is first
// shown. Later calls do nothing. `heute` is today's date as the window shows
// it in Label80.
void FormActivate(Spiel& spiel, std::string_view heute);

// "OK": settles the pending bet against the number in Edit1 and chooses the
// next bet. A text that is no number from 0 to 36 throws Eingabefehler before
// any step runs, so a rejected entry changes nothing. The steps note in
// `bericht` which rules restarted.
void Button1Click(Spiel& spiel, Coupbericht& bericht);

// `text` typed into Edit1, replacing what stood there, and then "OK": the
// same in every respect as setting Edit1 and calling Button1Click.
void Bestaetigen(Spiel& spiel, std::string_view text, Coupbericht& bericht);

// The same for the decimal digits of `zahl`, as if typed: no text is made
// for a number of the wheel.
void ZahlBestaetigen(Spiel& spiel, std::int32_t zahl, Coupbericht& bericht);

// "Falscheingabe": has no function yet and says so.
void Button4Click(Spiel& spiel);

// A click on the board where no cell is shown.
void Panel4Click(Spiel& spiel);

// True once after a command moved the input focus to Edit1.
bool FokusAbholen(Spiel& spiel);

}  // namespace tarvello
