#include "bankroll/stopregeln.h"

#include "core/arithmetik.h"
#include "core/coupbericht.h"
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
    stand.PermanenzLeeren();
    spiel.Anzeige.Feldmarken.Leeren();
    stand.EinsatzCoup = 0;
    stand.MaxVerlust = StrToInt(spiel.Einstellung.Form3Edit2);
}

}  // namespace

void Button31Click(Spiel& spiel, Coupbericht&)
{
    spiel.Stand.Gewinnstop = Summe(spiel.Stand.Anfangssaldo, GewinnstopAbstand);
}

void Button22Click(Spiel& spiel, Coupbericht&)
{
    Spielstand& stand = spiel.Stand;
    if (stand.EndsaldoInclGewinn > stand.EndsaldoOhneGewinn)
        stand.Neustartgrenze = Differenz(stand.EndsaldoInclGewinn, stand.MaxVerlust);
}

void Button32Click(Spiel& spiel, Coupbericht& bericht)
{
    if (spiel.Stand.Endsaldo < spiel.Stand.Neustartgrenze) {
        bericht.Neustartgrenze = true;
        Button25Click(spiel, bericht);
    }
}

void Button33Click(Spiel& spiel, Coupbericht& bericht)
{
    if (spiel.Stand.Endsaldo < spiel.Stand.Verlustgrenze) {
        bericht.Verlustgrenze = true;
        Button28Click(spiel, bericht);
    }
}

void Button34Click(Spiel& spiel, Coupbericht& bericht)
{
    const Spielstand& stand = spiel.Stand;
    if (stand.Gewinn == 36 && stand.EndsaldoInclGewinn > stand.Gewinnstop) {
        bericht.Gewinnstop = true;
        Button25Click(spiel, bericht);
    }
}

void Button25Click(Spiel& spiel, Coupbericht&)
{
    Neustarten(spiel);
    spiel.Stand.Neustartgrenze = Differenz(spiel.Stand.Endsaldo, spiel.Stand.MaxVerlust);
}

void Button28Click(Spiel& spiel, Coupbericht&)
{
    Neustarten(spiel);
    spiel.Stand.Verlustgrenze = Differenz(spiel.Stand.Verlustgrenze, Verlustschritt);
}

}  // namespace tarvello
