#pragma once

namespace tarvello {

struct Coup;
struct Spiel;

// Settling the bet of the previous confirmation against the new number.
void Button15Click(Spiel& spiel, Coup& coup);  // "15 Gewinn zurücksetzen"
void Button29Click(Spiel& spiel, Coup& coup);  // "29 Endsaldo ohne Gewinn": the balance before settling
void Button24Click(Spiel& spiel, Coup& coup);  // "24 Gewinnermittlung": a hit pays 36, shown in Label39
void Button19Click(Spiel& spiel, Coup& coup);  // "19 Gesamteinsatz errechnen": stake minus win
void Button20Click(Spiel& spiel, Coup& coup);  // "20 Endsaldo errechnen": shown in Label36
void Button30Click(Spiel& spiel, Coup& coup);  // "30 Endsaldo incl. Gewinn": the balance after settling

}  // namespace tarvello
