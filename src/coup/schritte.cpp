#include "coup/schritte.h"

#include "core/arithmetik.h"
#include "core/coup.h"
#include "core/spiel.h"

namespace tarvello {

void Button13Click(Spiel& spiel, Coup&)
{
    spiel.Anzeige.Satzanzeige.Leeren();
    // The bet itself lives on in Satzzahlen and EinsatzCoup until step 24.
    spiel.Anzeige.Feldmarken.Leeren();
}

void Button16Click(Spiel& spiel, Coup&)
{
    spiel.Stand.CoupZaehler = Summe(spiel.Stand.CoupZaehler, 1);
    spiel.Anzeige.Label99 = spiel.Stand.CoupZaehler;
}

void Button17Click(Spiel& spiel, Coup&)
{
    spiel.Anzeige.Edit1Fokus = true;
}

void Button18Click(Spiel& spiel, Coup& coup)
{
    // No range check here: the OK command has checked the number already,
    // and the readers of the history have their own rules for other values.
    spiel.Stand.Permanenz.Setzen(0, coup.Zahl);
}

void Button23Click(Spiel& spiel, Coup&)
{
    spiel.Anzeige.Edit1.clear();
}

}  // namespace tarvello
