#pragma once

namespace tarvello {

struct Coup;
struct Spiel;

// The stop rules. Reaching a limit restarts the progression: history and
// board are cleared, the money goes on. All comparisons are strict.
void Button31Click(Spiel& spiel, Coup& coup);  // "31 Gewinnstop  festlegen": start balance + 25
void Button22Click(Spiel& spiel, Coup& coup);  // "22 Stoperhöhung bei Gewinn": threshold follows a rising coup
void Button32Click(Spiel& spiel, Coup& coup);  // "32 bei Gewinnstop zurücks.": below the threshold
void Button33Click(Spiel& spiel, Coup& coup);  // "33 Rücksetzen bei Maxverlust": below the loss limit
void Button34Click(Spiel& spiel, Coup& coup);  // "34 bei Gewinnstop zurücks.": a win above the win stop

// The restarts.
void Button25Click(Spiel& spiel, Coup& coup);  // "25  Neustart": threshold MaxVerlust below the balance
void Button28Click(Spiel& spiel, Coup& coup);  // "28 Neustart bei Maximalverlust": loss limit 100 lower

}  // namespace tarvello
