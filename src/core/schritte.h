#pragma once

namespace tarvello {

struct Spiel;

// The spin pipeline's own steps.
void Button13Click(Spiel& spiel);  // "13 Labels ausblenden": empties the bet list and the board
void Button16Click(Spiel& spiel);  // "16 Zähler weiter": counts the coup
void Button17Click(Spiel& spiel);  // "17 Focus in Eingabefeld"
void Button18Click(Spiel& spiel);  // "18 Zahl 1 ermitteln": the typed number into slot 0
void Button23Click(Spiel& spiel);  // "23   Edit 1 zurücksetzen": empties the input field

}  // namespace tarvello
