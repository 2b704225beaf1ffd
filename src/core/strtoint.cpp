#include "core/strtoint.h"

#include <charconv>

#include "core/eingabefehler.h"

namespace tarvello {
namespace {

int Hexziffer(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Strips the prefix "$", "x", "X", "0x" or "0X"; false when there is none.
bool HexPraefixEntfernen(std::string_view& rest)
{
    if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')) {
        rest.remove_prefix(1);
        return true;
    }
    if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        rest.remove_prefix(2);
        return true;
    }
    return false;
}

// One or more hex digits whose value fits into 32 bits, read as signed.
std::optional<std::int32_t> HexLesen(std::string_view ziffern)
{
    if (ziffern.empty()) return std::nullopt;
    std::uint64_t wert = 0;
    for (char c : ziffern) {
        const int z = Hexziffer(c);
        if (z < 0) return std::nullopt;
        wert = wert * 16 + static_cast<std::uint64_t>(z);
        if (wert > 0xFFFFFFFFu) return std::nullopt;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(wert));
}

// One or more decimal digits; the magnitude may reach 2^31 so that the
// negative end of the range converts.
std::optional<std::int64_t> DezimalLesen(std::string_view ziffern)
{
    if (ziffern.empty()) return std::nullopt;
    constexpr std::int64_t grenze = std::int64_t{1} << 31;
    std::int64_t wert = 0;
    for (char c : ziffern) {
        if (c < '0' || c > '9') return std::nullopt;
        wert = wert * 10 + (c - '0');
        if (wert > grenze) return std::nullopt;
    }
    return wert;
}

}  // namespace

std::optional<std::int32_t> VersucheStrToInt(std::string_view text)
{
    if (const auto zahl = KurzeZahl(text)) return zahl;

    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);

    bool negativ = false;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        negativ = rest.front() == '-';
        rest.remove_prefix(1);
    }

    if (HexPraefixEntfernen(rest)) {
        const auto wert = HexLesen(rest);
        if (!wert) return std::nullopt;
        // -$80000000 wraps back onto itself, as 32-bit negation does.
        return negativ ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(*wert)) : *wert;
    }

    const auto betrag = DezimalLesen(rest);
    if (!betrag) return std::nullopt;
    const std::int64_t wert = negativ ? -*betrag : *betrag;
    if (wert > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(wert);
}

std::int32_t LangsamStrToInt(std::string_view text)
{
    if (const auto wert = VersucheStrToInt(text)) return *wert;
    throw Eingabefehler("'" + std::string(text) + "' ist kein gültiger Integerwert");
}

std::string IntToStr(std::int32_t wert)
{
    // 11 characters hold every 32-bit value. The room of a short string (15)
    // plus one: with profile-guided inlining GCC otherwise warns of reading
    // a long string's 16 bytes out of the buffer, on a path never taken.
    char puffer[16];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert);
    (void)fehler;
    return std::string(puffer, ende);
}

}  // namespace tarvello
