#pragma once

namespace tarvello {

struct Coupbericht;
struct Spiel;

// The spin pipeline's own steps.
void Button13Click(Spiel& spiel, Coupbericht& bericht);  // "13 Labels ausblenden": empties the bet list and the board
void Button16Click(Spiel& spiel, Coupbericht& bericht);  // "16 Zähler weiter": counts the coup
void Button17Click(Spiel& spiel, Coupbericht& bericht);  // "17 Focus in Eingabefeld"
void Button18Click(Spiel& spiel, Coupbericht& bericht);  // "18 Zahl 1 ermitteln": the typed number into slot 0
void Button23Click(Spiel& spiel, Coupbericht& bericht);  // "23   Edit 1 zurücksetzen": empties the input field

}  // namespace tarvello
