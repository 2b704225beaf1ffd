/*
 * Holds the table of steps that a confirmation runs and the table of operations that those steps
 * call themselves.
 */
#include "sitzung/pipeline.h"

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

// The position in the table decides when a step runs, not its number: 15 runs first, then 29, then
// 13. An exception from one handler leaves the steps after it undone. The array's size must change
// with its entries, as too few would leave null handlers at the end.
const std::array<Schritt, 22> Pipeline{{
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

// None of these four numbers stands in Pipeline; an entry there would run on every confirmation
// instead of only when a step calls for it.
const std::array<Schritt, 4> Unterschritte{{
    {25, "25  Neustart", &Button25Click},
    {28, "28 Neustart bei Maximalverlust", &Button28Click},
    {9, "9  Vergleich der 7 Zahlen", &Button9Click},
    {27, "27 Zwillinge aus 24", &Button27Click},
}};

}  // namespace tarvello
