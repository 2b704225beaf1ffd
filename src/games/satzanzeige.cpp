#include "games/satzanzeige.h"

#include <cstdint>

#include "core/spiel.h"

namespace tarvello {
namespace {

// Line k of the bet list shows this history slot: the newest spin in slot 0,
// then slots 2 to 7 (slot 1 repeats slot 0).
constexpr int SlotDerZeile[7] = {0, 2, 3, 4, 5, 6, 7};

// Each signal that is on writes its lines 0 to n - 1 from the same slots,
// the seven first, then six, then five: together that is one pass over the
// lines of the longest. A value of Leer or more leaves its line as it is; a
// negative value is written and marks nothing.
int Zeilen(const Spielstand& stand)
{
    if (stand.Satzsignal7 == 1) return 7;
    if (stand.Satzsignal6 == 1) return 6;
    if (stand.Satzsignal5 == 1) return 5;
    return 0;
}

// The bet list is compared with the cells' captions as text: a line marks
// the cell whose number has exactly its text, "0" to "36". A line holds "--"
// or the decimal text of a number below Leer, so this is the number itself
// when it lies on the wheel. The cells come as bits, gathered without a
// branch: how many lines show a number is as random as the spins.
std::uint64_t MarkierteZellen(const Satzliste& liste)
{
    std::uint64_t zellen = 0;
    for (const Zahltext& zeile : liste) {
        const bool marktEineZelle =
            !zeile.IstStrich() & (static_cast<std::uint32_t>(zeile.Wert()) < static_cast<std::uint32_t>(AnzahlZahlen));
        zellen |= std::uint64_t{marktEineZelle} << (zeile.Wert() & 63);
    }
    return zellen;
}

}  // namespace

void Button6Click(Spiel& spiel, Coup&)
{
    const Spielstand& stand = spiel.Stand;
    const int zeilen = Zeilen(stand);
    for (int zeile = 0; zeile < zeilen; ++zeile) {
        const std::int32_t wert = stand.Permanenz[SlotDerZeile[zeile]];
        if (wert < Leer) spiel.Anzeige.Satzanzeige.Schreiben(zeile, wert);
    }

    spiel.Anzeige.Feldmarken.SetzenAlle(MarkierteZellen(spiel.Anzeige.Satzanzeige));
}

}  // namespace tarvello
