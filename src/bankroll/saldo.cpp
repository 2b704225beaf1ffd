#include "bankroll/saldo.h"

#include "core/arithmetik.h"
#include "core/spiel.h"

namespace tarvello {

namespace {
constexpr std::int32_t Auszahlung = 36;  // a straight-up hit returns 36 pieces for one
}

void Button15Click(Spiel& spiel, Coup&)
{
    spiel.Stand.Gewinn = 0;
}

void Button29Click(Spiel& spiel, Coup&)
{
    spiel.Stand.EndsaldoOhneGewinn = spiel.Stand.Endsaldo;
}

void Button24Click(Spiel& spiel, Coup&)
{
    Spielstand& stand = spiel.Stand;
    // Entry n of the snapshot is n when n was bet, else Leer, so the number
    // only needs to be looked up at its own entry.
    const std::int32_t zahl = stand.Permanenz[0];
    if (zahl >= 0 && zahl < AnzahlZahlen && stand.Satzzahlen.HaeltSich(static_cast<std::size_t>(zahl)))
        stand.Gewinn = Auszahlung;
    // Before the first snapshot every entry is 0; the first coup wins nothing.
    if (stand.CoupZaehler < 2) stand.Gewinn = 0;
    spiel.Anzeige.Label39 = stand.Gewinn;
}

void Button19Click(Spiel& spiel, Coup&)
{
    Spielstand& stand = spiel.Stand;
    stand.Gesamteinsatz = Differenz(Summe(stand.Gesamteinsatz, stand.EinsatzCoup), stand.Gewinn);
}

void Button20Click(Spiel& spiel, Coup&)
{
    Spielstand& stand = spiel.Stand;
    stand.Endsaldo = Differenz(stand.Anfangssaldo, stand.Gesamteinsatz);
    spiel.Anzeige.Label36 = stand.Endsaldo;
}

void Button30Click(Spiel& spiel, Coup&)
{
    spiel.Stand.EndsaldoInclGewinn = spiel.Stand.Endsaldo;
}

}  // namespace tarvello
