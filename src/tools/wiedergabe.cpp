#include "tools/wiedergabe.h"

#include "core/dialoge.h"
#include "core/eingabefehler.h"
#include "core/form1.h"
#include "tools/direktive.h"

namespace tarvello::replay {
namespace {

Neustartzaehler NeustartsSeit(const Neustartzaehler& nachher, const Neustartzaehler& vorher)
{
    return {nachher.Neustartgrenze - vorher.Neustartgrenze, nachher.Verlustgrenze - vorher.Verlustgrenze,
            nachher.Gewinnstop - vorher.Gewinnstop};
}

}  // namespace

Wiedergabe::Wiedergabe(std::string_view heute)
{
    FormActivate(spiel_, heute);
}

const Zeilenergebnis& Wiedergabe::Zeile(std::string_view zeile)
{
    ergebnis_.Eingabe = zeile;
    ergebnis_.Coup = false;
    ergebnis_.Meldung.reset();
    const Neustartzaehler vorher = spiel_.Neustarts;

    try {
        if (const auto direktive = Direktive::Erkennen(zeile))
            Ausfuehren(*direktive);
        else
            Bestaetigen(zeile);
    } catch (const Eingabefehler& fehler) {
        // As in the window: the message box reports it and the game carries on.
        ergebnis_.Meldung = fehler.Meldung();
        ++bilanz_.Abgelehnt;
    }
    ergebnis_.Neustarts = NeustartsSeit(spiel_.Neustarts, vorher);
    return ergebnis_;
}

// The user types the line into the empty field, replacing whatever a
// rejected entry left there, and presses "OK".
void Wiedergabe::Bestaetigen(std::string_view text)
{
    Spielstand& stand = spiel_.Stand;
    const std::int32_t einsatz = stand.EinsatzCoup;  // the bet this confirmation settles
    spiel_.Anzeige.Edit1 = text;
    Button1Click(spiel_);

    ergebnis_.Coup = true;
    ergebnis_.Einsatz = einsatz;
    ergebnis_.Gewinn = stand.Gewinn;
    ++bilanz_.Coups;
    bilanz_.Eingesetzt += einsatz;
    bilanz_.Gewonnen += stand.Gewinn;
}

void Wiedergabe::Ausfuehren(const Direktive& direktive)
{
    switch (direktive.Was) {
    case Direktive::Art::Anfangssaldo:
        spiel_.Einstellung.Form2Edit1 = direktive.Text;
        Form2Button1Click(spiel_);
        break;
    case Direktive::Art::Favoritenspiel:
        spiel_.Auswahl.Favoritenspiel = direktive.An;
        break;
    case Direktive::Art::ZweiDrittelGesetz:
        spiel_.Auswahl.ZweiDrittelGesetz = direktive.An;
        break;
    }
}

}  // namespace tarvello::replay
