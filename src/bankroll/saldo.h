#pragma once

namespace tarvello {

struct Coupbericht;
struct Spiel;

// Settling the bet of the previous confirmation against the new number.
void Button15Click(Spiel& spiel, Coupbericht& bericht);  // "15 Gewinn zurücksetzen"
void Button29Click(Spiel& spiel, Coupbericht& bericht);  // "29 Endsaldo ohne Gewinn": the balance before settling
void Button24Click(Spiel& spiel, Coupbericht& bericht);  // "24 Gewinnermittlung": a hit pays 36, shown in Label39
void Button19Click(Spiel& spiel, Coupbericht& bericht);  // "19 Gesamteinsatz errechnen": stake minus win
void Button20Click(Spiel& spiel, Coupbericht& bericht);  // "20 Endsaldo errechnen": shown in Label36
void Button30Click(Spiel& spiel, Coupbericht& bericht);  // "30 Endsaldo incl. Gewinn": the balance after settling

}  // namespace tarvello
