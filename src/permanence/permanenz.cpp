#include "permanence/permanenz.h"

#include <algorithm>
#include <array>

#include "core/rad.h"
#include "core/spiel.h"

namespace tarvello {
namespace {

// The colour of the cell that shows `wert`. It follows the caption: the texts
// of the red numbers are red, "0" is lime, everything else ("--", the black
// numbers, negative numbers) is black. The caption is the value's decimal
// text or "--", so the value decides exactly as the text would.
constexpr auto FarbeDerZahl = [] {
    std::array<Farbe, AnzahlZahlen> farben{};
    for (int zahl = 0; zahl < AnzahlZahlen; ++zahl)
        farben[zahl] = zahl == 0 ? Farbe::clLime : IstRot(zahl) ? Farbe::clRed : Farbe::clBlack;
    return farben;
}();

Farbe FarbeDesWerts(std::int32_t wert)
{
    return wert >= 0 && wert < AnzahlZahlen ? FarbeDerZahl[wert] : Farbe::clBlack;
}

}  // namespace

void Button8Click(Spiel& spiel, Coupbericht&)
{
    auto& permanenz = spiel.Stand.Permanenz;
    std::copy_backward(permanenz.begin(), permanenz.end() - 1, permanenz.end());
}

void Button11Click(Spiel& spiel, Coupbericht&)
{
    const auto& permanenz = spiel.Stand.Permanenz;
    auto& spalte = spiel.Anzeige.Permanenzanzeige;
    for (std::size_t k = spalte.size(); k >= 1; --k) {
        const std::int32_t wert = permanenz[k];
        Permanenzzelle& zelle = spalte[k - 1];
        zelle.Caption = wert >= Leer ? Zahltext{} : Zahltext(wert);
        zelle.Schriftfarbe = FarbeDesWerts(wert);
    }
}

}  // namespace tarvello
