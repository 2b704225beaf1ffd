#include "games/satzanzeige.h"

#include <cstdint>

#include "core/spiel.h"

namespace tarvello {
namespace {

// Line k of the bet list shows this history slot: the newest spin in slot 0,
// then slots 2 to 7 (slot 1 repeats slot 0).
constexpr int SlotDerZeile[7] = {0, 2, 3, 4, 5, 6, 7};

// Writes lines 0 .. zeilen-1 when the signal is on. A value of Leer or more
// leaves its line as it is; a negative value is written and marks nothing.
void Durchgang(Spiel& spiel, std::int32_t signal, int zeilen)
{
    if (signal != 1) return;
    for (int zeile = 0; zeile < zeilen; ++zeile) {
        const std::int32_t wert = spiel.Stand.Permanenz[SlotDerZeile[zeile]];
        if (wert < Leer) spiel.Anzeige.Satzanzeige[zeile] = wert;
    }
}

// The bet list is compared with the cells' captions as text: a line marks
// the cell whose number has exactly its text, "0" to "36". A line holds "--"
// or the decimal text of a number below Leer, so this is the number itself
// when it lies on the wheel.
bool MarktEineZelle(const Zahltext& zeile)
{
    return !zeile.IstStrich() && zeile.Wert() >= 0 && zeile.Wert() < AnzahlZahlen;
}

}  // namespace

void Button6Click(Spiel& spiel, Coupbericht&)
{
    const Spielstand& stand = spiel.Stand;
    Durchgang(spiel, stand.Satzsignal7, 7);
    Durchgang(spiel, stand.Satzsignal6, 6);
    Durchgang(spiel, stand.Satzsignal5, 5);

    for (const Zahltext& zeile : spiel.Anzeige.Satzanzeige)
        if (MarktEineZelle(zeile)) spiel.Anzeige.Feldmarken.Setzen(zeile.Wert());
}

}  // namespace tarvello
