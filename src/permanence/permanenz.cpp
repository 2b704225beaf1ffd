#include "permanence/permanenz.h"

#include <algorithm>
#include <string_view>

#include "core/spiel.h"
#include "core/strtoint.h"

namespace tarvello {
namespace {

// The 18 red numbers of the single-zero wheel, as the column writes them.
constexpr std::string_view RoteZahlen[] = {"1",  "3",  "5",  "7",  "9",  "12", "14", "16", "18",
                                           "19", "21", "23", "25", "27", "30", "32", "34", "36"};

// The colour follows the caption as text, so "--" and negative numbers are
// black and the zero is lime.
Farbe FarbeDerCaption(std::string_view caption)
{
    if (caption == "0") return Farbe::clLime;
    const bool rot = std::find(std::begin(RoteZahlen), std::end(RoteZahlen), caption) != std::end(RoteZahlen);
    return rot ? Farbe::clRed : Farbe::clBlack;
}

}  // namespace

void Button8Click(Spiel& spiel)
{
    auto& permanenz = spiel.Stand.Permanenz;
    std::copy_backward(permanenz.begin(), permanenz.end() - 1, permanenz.end());
}

void Button11Click(Spiel& spiel)
{
    const auto& permanenz = spiel.Stand.Permanenz;
    auto& spalte = spiel.Anzeige.Permanenzanzeige;
    for (std::size_t k = spalte.size(); k >= 1; --k) {
        const std::int32_t wert = permanenz[k];
        Permanenzzelle& zelle = spalte[k - 1];
        zelle.Caption = wert >= Leer ? "--" : IntToStr(wert);
        zelle.Schriftfarbe = FarbeDerCaption(zelle.Caption);
    }
}

}  // namespace tarvello
