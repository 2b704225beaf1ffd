/*
 * Writes JSON objects member by member into a string that belongs to the caller. The typed methods
 * end up in Schluessel, which sets comma and key and returns that string, and the value has to be
 * appended before the next key. A nested object is a second JsonObjekt on the same string, to be
 * closed with Ende before the outer one goes on.
 */
#include "bericht/jsonobjekt.h"

#include <charconv>
#include <cmath>

#include "rahmen/ausgabe.h"
#include "rahmen/kommazahltext.h"
#include "rahmen/zahlformat.h"

namespace tarvello::bericht {

std::string& JsonObjekt::Schluessel(std::string_view name)
{
    // The last character tells whether this is the first member, so the string must not be empty
    // here. A text value ending in a brace causes no mix-up, since its closing quote follows.
    if (ziel_.back() != '{') ziel_ += ',';
    ziel_ += '"';
    // Written without the escaping that Text applies, so a name must hold no quote, backslash or
    // control character.
    ziel_ += name;
    return ziel_ += "\":";
}

void JsonObjekt::Ganzzahl(std::string_view name, rahmen::Int128 wert)
{
    Schluessel(name) += rahmen::Ziffernfolge(wert);
}

void JsonObjekt::Ganzzahl(std::string_view name, std::optional<std::int64_t> wert)
{
    Schluessel(name) += wert ? rahmen::Ziffernfolge(*wert) : "null";
}

void JsonObjekt::Kommazahl(std::string_view name, double wert)
{
    KommazahlAnhaengen(Schluessel(name), wert);
}

void JsonObjekt::Kommazahl(std::string_view name, std::optional<double> wert)
{
    if (wert)
        Kommazahl(name, *wert);
    else
        Null(name);
}

void JsonObjekt::Wahrheit(std::string_view name, bool wert)
{
    Schluessel(name) += wert ? "true" : "false";
}

void JsonObjekt::Null(std::string_view name)
{
    Schluessel(name) += "null";
}

void JsonObjekt::Text(std::string_view name, std::string_view wert)
{
    std::string& ziel = Schluessel(name) += '"';
    constexpr char hex[] = "0123456789abcdef";
    for (const char zeichen : wert) {
        // Where char is signed, bytes of UTF-8 letters are negative; without the cast they would
        // pass as control characters and index hex out of range.
        const auto byte = static_cast<unsigned char>(zeichen);
        if (zeichen == '"' || zeichen == '\\') {
            ziel += '\\';
            ziel += zeichen;
        } else if (byte < 0x20) {
            ziel += "\\u00";
            ziel += hex[byte >> 4];
            ziel += hex[byte & 0xF];
        } else {
            ziel += zeichen;
        }
    }
    ziel += '"';
}

void JsonObjekt::Paar(std::string_view name, double unten, double oben)
{
    std::string& ziel = Schluessel(name) += '[';
    KommazahlAnhaengen(ziel, unten);
    ziel += ',';
    KommazahlAnhaengen(ziel, oben);
    ziel += ']';
}

void JsonObjekt::KommazahlAnhaengen(std::string& ziel, double wert)
{
    // JSON has no spelling for infinity or NaN.
    if (!std::isfinite(wert)) {
        ziel += "null";
        return;
    }
#if !defined(__cpp_lib_to_chars)
    ziel += rahmen::KuerzesterTextOhneToChars(wert);
#else
    char text[32];
    // Gives the shortest digits that read back as the same double, with a point in any locale. No
    // terminating zero is written, hence the append up to ende.
    const auto [ende, fehler] = std::to_chars(text, text + sizeof text, wert);
    (void)fehler;  // 32 characters hold every double
    ziel.append(text, ende);
#endif
}

void JsonZeileSchreiben(rahmen::Ausgabe& aus, std::string_view name, const std::function<void(JsonObjekt&)>& inhalt)
{
    std::string text;
    JsonObjekt aussen(text);
    // Both objects write to text, so the inner one closes first: {"name":{...}}. Output starts
    // after inhalt has returned, so an exception from it leaves no partial line.
    JsonObjekt innen(aussen.Schluessel(name));
    inhalt(innen);
    innen.Ende();
    aussen.Ende();
    aus.Text(text);
    aus.Zeilenende();
}

}  // namespace tarvello::bericht
