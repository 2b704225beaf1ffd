/*
 * Sets the limits of a running game and restarts the progression when the balance passes one.
 * Button32Click, Button33Click and Button34Click compare, note in coup.Bericht which rule fired
 * and hand over to Button25Click or Button28Click, which share Neustarten and then move their own
 * limit. The comparisons read balances and win from the spiel.Stand, so the coup has to be settled
 * before them.
 */
#include "bankroll/stopregeln.h"

#include "core/arithmetik.h"
#include "core/coup.h"
#include "core/spiel.h"
#include "core/strtoint.h"

namespace tarvello {
namespace {

constexpr std::int32_t GewinnstopAbstand = 25;
constexpr std::int32_t Verlustschritt = 100;

// What both restarts do first: the games start collecting spins from
// nothing, while balance, running sum and coup counter go on.
void Neustarten(Spiel& spiel)
{
    Spielstand& stand = spiel.Stand;
    spiel.Anzeige.Label30 = IntToStr(stand.Anfangssaldo);
    stand.Permanenz.Leeren();
    spiel.Anzeige.Feldmarken.Leeren();
    stand.EinsatzCoup = 0;
    // Read afresh from the dialog text at every restart, and before Button25Click subtracts it for
    // the new threshold.
    stand.MaxVerlust = StrToInt(spiel.Einstellung.Form3Edit2);
}

}  // namespace

void Button31Click(Spiel& spiel, Coup&)
{
    spiel.Stand.Gewinnstop = Summe(spiel.Stand.Anfangssaldo, GewinnstopAbstand);
}

void Button22Click(Spiel& spiel, Coup&)
{
    Spielstand& stand = spiel.Stand;
    // After a coup that lifts the balance from 500 to 535, a MaxVerlust of 100 puts the threshold
    // at 435. A losing coup leaves it alone, but a later win at a lower balance can bring it down.
    if (stand.EndsaldoInclGewinn > stand.EndsaldoOhneGewinn)
        stand.Neustartgrenze = Differenz(stand.EndsaldoInclGewinn, stand.MaxVerlust);
}

void Button32Click(Spiel& spiel, Coup& coup)
{
    if (spiel.Stand.Endsaldo < spiel.Stand.Neustartgrenze) {
        coup.Bericht.Neustartgrenze = true;
        Button25Click(spiel, coup);
    }
}

void Button33Click(Spiel& spiel, Coup& coup)
{
    if (spiel.Stand.Endsaldo < spiel.Stand.Verlustgrenze) {
        coup.Bericht.Verlustgrenze = true;
        Button28Click(spiel, coup);
    }
}

void Button34Click(Spiel& spiel, Coup& coup)
{
    const Spielstand& stand = spiel.Stand;
    // 36 is the payout Button24Click enters for a hit; the two numbers have to change together.
    if (stand.Gewinn == 36 && stand.EndsaldoInclGewinn > stand.Gewinnstop) {
        coup.Bericht.Gewinnstop = true;
        Button25Click(spiel, coup);
    }
}

void Button25Click(Spiel& spiel, Coup&)
{
    Neustarten(spiel);
    spiel.Stand.Neustartgrenze = Differenz(spiel.Stand.Endsaldo, spiel.Stand.MaxVerlust);
}

void Button28Click(Spiel& spiel, Coup&)
{
    Neustarten(spiel);
    // Counts from the old limit, not from the balance: 0 becomes -100, then -200.
    spiel.Stand.Verlustgrenze = Differenz(spiel.Stand.Verlustgrenze, Verlustschritt);
}

}  // namespace tarvello
