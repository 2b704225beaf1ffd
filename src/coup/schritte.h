#pragma once

namespace tarvello {

struct Coup;
struct Spiel;

// The spin pipeline's own steps.
void Button13Click(Spiel& spiel, Coup& coup);  // "13 Labels ausblenden": empties the bet list and the board
void Button16Click(Spiel& spiel, Coup& coup);  // "16 Zähler weiter": counts the coup
void Button17Click(Spiel& spiel, Coup& coup);  // "17 Focus in Eingabefeld"
void Button18Click(Spiel& spiel, Coup& coup);  // "18 Zahl 1 ermitteln": the confirmed number into slot 0
void Button23Click(Spiel& spiel, Coup& coup);  // "23   Edit 1 zurücksetzen": empties the input field

}  // namespace tarvello
