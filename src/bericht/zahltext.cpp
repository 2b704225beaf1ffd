/*
 * Turns report figures into decimal text, with a dash for undefined ones.
 */
#include "bericht/zahltext.h"

#include "rahmen/zahlformat.h"

namespace tarvello::bericht {

std::string DezimalOder(std::optional<double> wert, int stellen)
{
    return wert ? rahmen::Dezimal(*wert, stellen) : std::string(Fehlt);
}

std::string MitVorzeichen(std::optional<double> wert, int stellen)
{
    if (!wert) return std::string(Fehlt);
    const std::string text = rahmen::Dezimal(*wert, stellen);
    // Judged on the rounded text: 0.001 at two places gives "0,00", nothing but zeros and comma,
    // so no plus.
    return *wert > 0 && text.find_first_not_of("0,") != std::string::npos ? "+" + text : text;
}

}  // namespace tarvello::bericht
