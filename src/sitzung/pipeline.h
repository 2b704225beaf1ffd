#pragma once

#include <array>
#include <string_view>

#include "bankroll/einsatz.h"
#include "bankroll/saldo.h"
#include "bankroll/stopregeln.h"
#include "coup/schritte.h"
#include "games/favoritenspiel.h"
#include "games/satzanzeige.h"
#include "games/spielabfrage.h"
#include "games/zweidrittelgesetz.h"
#include "permanence/permanenz.h"

namespace tarvello {

struct Coup;
struct Spiel;

// One step of the game: its number, its caption and its handler.
struct Schritt {
    int Nummer;
    std::string_view Caption;
    void (*Handler)(Spiel&, Coup&);
};

// The 22 steps that one confirmation runs, in this order. Settling the
// previous bet comes first (up to the stop rules), then the history moves
// on, and last the games choose, show and count the next bet. The table is
// known to the compiler, so the confirmation calls each handler directly.
inline constexpr std::array<Schritt, 22> Pipeline{{
    {15, "15 Gewinn zurücksetzen", &Button15Click},
    {29, "29 Endsaldo ohne Gewinn", &Button29Click},
    {13, "13 Labels ausblenden", &Button13Click},
    {16, "16 Zähler weiter", &Button16Click},
    {17, "17 Focus in Eingabefeld", &Button17Click},
    {18, "18 Zahl 1 ermitteln", &Button18Click},
    {24, "24 Gewinnermittlung", &Button24Click},
    {19, "19 Gesamteinsatz errechnen", &Button19Click},
    {20, "20 Endsaldo errechnen", &Button20Click},
    {30, "30 Endsaldo incl. Gewinn", &Button30Click},
    {31, "31 Gewinnstop  festlegen", &Button31Click},
    {22, "22 Stoperhöhung bei Gewinn", &Button22Click},
    {32, "32 bei Gewinnstop zurücks.", &Button32Click},
    {33, "33 Rücksetzen bei Maxverlust", &Button33Click},
    {34, "34 bei Gewinnstop zurücks.", &Button34Click},
    {8, "8  Permanenzverschiebung", &Button8Click},
    {11, "11  Permanenzanzeige", &Button11Click},
    {35, "35   Abfrage der Spiele", &Button35Click},
    {6, "6   7 er in Satzanzeige", &Button6Click},
    {7, "7  Einsatzberechnung", &Button7Click},
    {14, "14  Gewinnvorermittlung", &Button14Click},
    {23, "23   Edit 1 zurücksetzen", &Button23Click},
}};

// The operations that steps run from within: the two restarts (from steps
// 32, 33 and 34) and the two games (from step 35).
inline constexpr std::array<Schritt, 4> Unterschritte{{
    {25, "25  Neustart", &Button25Click},
    {28, "28 Neustart bei Maximalverlust", &Button28Click},
    {9, "9  Vergleich der 7 Zahlen", &Button9Click},
    {27, "27 Zwillinge aus 24", &Button27Click},
}};

}  // namespace tarvello
