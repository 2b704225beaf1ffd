// Fuzz target for the integer conversion that every typed text goes through.
// It must never crash; every text it accepts must give a value whose decimal
// text converts back to the same value; and for plain decimal texts its
// result must agree with the reference below, which works on the digits as
// text and shares no code with the engine.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/eingabefehler.h"
#include "core/strtoint.h"

namespace {

using tarvello::IntToStr;
using tarvello::StrToInt;
using tarvello::VersucheStrToInt;

[[noreturn]] void Befund(const char* regel, std::string_view text)
{
    std::fprintf(stderr, "fuzz_strtoint: %s\n  text: \"", regel);
    for (unsigned char c : text) std::fprintf(stderr, c >= 32 && c < 127 ? "%c" : "\\x%02x", c);
    std::fprintf(stderr, "\"\n");
    std::abort();
}

bool IstZiffer(char c)
{
    return c >= '0' && c <= '9';
}

// Leading blanks, an optional sign and decimal digits to the end: "7",
// " -007", "+2147483647". Nothing hexadecimal, nothing after the digits.
struct Dezimaltext {
    bool negativ = false;
    std::string_view ziffern;
};

std::optional<Dezimaltext> AlsDezimaltext(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    Dezimaltext d;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) d.negativ = text[i++] == '-';
    d.ziffern = text.substr(i);
    if (d.ziffern.empty()) return std::nullopt;
    for (char c : d.ziffern)
        if (!IstZiffer(c)) return std::nullopt;
    return d;
}

// The value of a plain decimal text, or nothing when it lies outside the
// 32-bit range: the digits without leading zeros are compared with the
// limits as text, so no arithmetic can overflow on the way.
std::optional<std::int32_t> Referenzwert(const Dezimaltext& d)
{
    std::string_view ziffern = d.ziffern;
    while (ziffern.size() > 1 && ziffern.front() == '0') ziffern.remove_prefix(1);
    const std::string_view grenze = d.negativ ? "2147483648" : "2147483647";
    if (ziffern.size() > grenze.size()) return std::nullopt;
    if (ziffern.size() == grenze.size() && ziffern > grenze) return std::nullopt;
    std::int64_t betrag = 0;
    for (char c : ziffern) betrag = betrag * 10 + (c - '0');
    return static_cast<std::int32_t>(d.negativ ? -betrag : betrag);
}

// Characters that can appear in a text the conversion accepts.
bool KannVorkommen(char c)
{
    const bool hexziffer = IstZiffer(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    return hexziffer || c == ' ' || c == '+' || c == '-' || c == '$' || c == 'x' || c == 'X';
}

// StrToInt must say the same as VersucheStrToInt, failing with the message
// the user sees.
void StrToIntStimmtUeberein(std::string_view text, std::optional<std::int32_t> wert)
{
    try {
        const std::int32_t ergebnis = StrToInt(text);
        if (!wert) Befund("StrToInt accepts a text that VersucheStrToInt rejects", text);
        if (ergebnis != *wert) Befund("StrToInt and VersucheStrToInt give different values", text);
    } catch (const tarvello::Eingabefehler& fehler) {
        if (wert) Befund("StrToInt rejects a text that VersucheStrToInt accepts", text);
        if (fehler.Meldung() != "'" + std::string(text) + "' ist kein gültiger Integerwert.")
            Befund("the failure message is not \"'text' ist kein gültiger Integerwert.\"", text);
    }
}

void RueckwegPruefen(std::string_view text, std::int32_t wert)
{
    const std::string dezimal = IntToStr(wert);
    if (dezimal != std::to_string(wert)) Befund("IntToStr does not give the shortest decimal text", text);
    if (VersucheStrToInt(dezimal) != wert) Befund("the decimal text of the value does not convert back", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const std::optional<std::int32_t> wert = VersucheStrToInt(text);

    StrToIntStimmtUeberein(text, wert);
    if (wert) {
        RueckwegPruefen(text, *wert);
        for (char c : text)
            if (!KannVorkommen(c)) Befund("a text with a foreign character converts", text);
    }
    if (const auto dezimal = AlsDezimaltext(text))
        if (wert != Referenzwert(*dezimal)) Befund("a plain decimal text converts unlike the reference", text);
    return 0;
}
