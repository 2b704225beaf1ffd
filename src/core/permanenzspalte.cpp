#include "core/permanenzspalte.h"

#include <algorithm>

#include "core/rad.h"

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

Permanenzzelle Permanenzspalte::operator[](std::size_t zelle) const
{
    if (!gezeichnet_) return {};
    const std::int32_t wert = werte_[zelle];
    return {wert >= Leer ? Zahltext{} : Zahltext(wert), FarbeDesWerts(wert)};
}

bool Permanenzspalte::operator==(const Permanenzspalte& andere) const
{
    return std::equal(begin(), end(), andere.begin());
}

}  // namespace tarvello
