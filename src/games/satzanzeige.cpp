#include "games/satzanzeige.h"

#include <optional>
#include <string_view>

#include "core/spiel.h"
#include "core/strtoint.h"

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
        if (wert < Leer) spiel.Anzeige.Satzanzeige[zeile] = IntToStr(wert);
    }
}

// The number whose decimal text is exactly this caption, "0" to "36". The
// bet list is compared as text, so "--", "07", "+7" or "-3" match no cell.
std::optional<int> ZahlDerCaption(std::string_view caption)
{
    if (caption.empty() || caption.size() > 2) return std::nullopt;
    if (caption.size() == 2 && caption[0] == '0') return std::nullopt;
    int zahl = 0;
    for (char c : caption) {
        if (c < '0' || c > '9') return std::nullopt;
        zahl = zahl * 10 + (c - '0');
    }
    if (zahl >= AnzahlZahlen) return std::nullopt;
    return zahl;
}

}  // namespace

void Button6Click(Spiel& spiel, Coupbericht&)
{
    const Spielstand& stand = spiel.Stand;
    Durchgang(spiel, stand.Satzsignal7, 7);
    Durchgang(spiel, stand.Satzsignal6, 6);
    Durchgang(spiel, stand.Satzsignal5, 5);

    for (const std::string& caption : spiel.Anzeige.Satzanzeige)
        if (const auto zahl = ZahlDerCaption(caption)) spiel.Anzeige.Feldmarken[*zahl] = true;
}

}  // namespace tarvello
