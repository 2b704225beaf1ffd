#include "coup/schritte.h"

#include "core/arithmetik.h"
#include "core/spiel.h"
#include "core/strtoint.h"

namespace tarvello {

void Button13Click(Spiel& spiel, Coupbericht&)
{
    spiel.Anzeige.Satzanzeige.fill(Zahltext{});
    // The bet itself lives on in Satzzahlen and EinsatzCoup until step 24.
    spiel.Anzeige.Feldmarken.Leeren();
}

void Button16Click(Spiel& spiel, Coupbericht&)
{
    spiel.Stand.CoupZaehler = Summe(spiel.Stand.CoupZaehler, 1);
    spiel.Anzeige.Label99 = spiel.Stand.CoupZaehler;
}

void Button17Click(Spiel& spiel, Coupbericht&)
{
    spiel.Anzeige.Edit1Fokus = true;
}

void Button18Click(Spiel& spiel, Coupbericht&)
{
    // No range check here: the OK command has checked the text already, and
    // the readers of the history have their own rules for other values.
    spiel.Stand.Permanenz[0] = StrToInt(spiel.Anzeige.Edit1);
}

void Button23Click(Spiel& spiel, Coupbericht&)
{
    spiel.Anzeige.Edit1.clear();
}

}  // namespace tarvello
