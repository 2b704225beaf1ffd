/*
 * Turns integers and doubles into German number text. Ganzzahl and Dezimal both end in Gruppieren,
 * which finds the integer part by the comma, so Dezimal has to swap the point first. Prozent and
 * Ungefaehr only settle the value or the number of decimals and leave the rest to Dezimal.
 */
#include "rahmen/zahlformat.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "rahmen/kommazahltext.h"

namespace tarvello::rahmen {
namespace {

// Puts a point between each three digits of the integer part of a plain
// number ("-1234567,5" becomes "-1.234.567,5").
std::string Gruppieren(const std::string& text)
{
    const std::size_t anfang = !text.empty() && text[0] == '-' ? 1 : 0;
    std::size_t ende = text.find(',');
    if (ende == std::string::npos) ende = text.size();
    std::string ergebnis = text.substr(0, anfang);
    for (std::size_t i = anfang; i < ende; ++i) {
        // In "1234567" the digits left are a multiple of 3 at i = 1 and i = 4, which gives
        // "1.234.567"; i > anfang keeps "-123" from becoming "-.123".
        if (i > anfang && (ende - i) % 3 == 0) ergebnis += '.';
        ergebnis += text[i];
    }
    return ergebnis + text.substr(ende);
}

}  // namespace

std::string Ziffernfolge(Int128 wert)
{
    __extension__ using Ohne = unsigned __int128;
    // Negated as unsigned, because the smallest Int128 has no positive counterpart.
    Ohne betrag = wert < 0 ? Ohne(0) - Ohne(wert) : Ohne(wert);
    std::string ziffern;
    do {
        ziffern.insert(ziffern.begin(), static_cast<char>('0' + static_cast<int>(betrag % 10)));
        betrag /= 10;
    } while (betrag != 0);
    if (wert < 0) ziffern.insert(ziffern.begin(), '-');
    return ziffern;
}

double AufStellen(double wert, int stellen)
{
#if !defined(__cpp_lib_to_chars)
    return AufStellenOhneToChars(wert, stellen);
#else
    char text[40];
    // Scientific form has one digit before the point, hence stellen - 1: 0.0012345 with 3 digits
    // is read back from "1.23e-03".
    const auto ende = std::to_chars(text, text + sizeof text, wert, std::chars_format::scientific, stellen - 1).ptr;
    double gerundet = wert;
    std::from_chars(text, ende, gerundet);
    return gerundet;
#endif
}

std::string Ganzzahl(Int128 wert)
{
    return Gruppieren(Ziffernfolge(wert));
}

std::string Dezimal(double wert, int stellen)
{
    if (!std::isfinite(wert)) return "–";
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", stellen, wert);
    std::string zahl = text;
    // "-0.00" loses its sign here, "-0.01" keeps it.
    if (zahl.find_first_not_of("-0.") == std::string::npos && zahl[0] == '-') zahl.erase(0, 1);
    if (const std::size_t punkt = zahl.find('.'); punkt != std::string::npos) zahl[punkt] = ',';
    return Gruppieren(zahl);
}

std::string Prozent(double anteil, int stellen)
{
    return Dezimal(anteil * 100.0, stellen) + " %";
}

std::string Ungefaehr(double wert)
{
    if (wert >= 1.0 || wert == 0.0) return Dezimal(wert, 2);
    if (wert < 1e-6) return "unter 0,000001";
    // two significant digits: as many decimals as the first digit needs, plus one
    const int stellen = static_cast<int>(std::ceil(-std::log10(wert))) + 1;
    // For 0.00038 the negated logarithm is about 3.42, so stellen is 4 + 1 = 5.
    return Dezimal(wert, stellen);
}

}  // namespace tarvello::rahmen
