#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvello {

// The integer conversion of every text the user types: leading blanks, an
// optional sign, then a decimal number or a hexadecimal one after "$", "x",
// "X", "0x" or "0X", running to the end of the text. Hexadecimal values take
// 32 bits read as signed, so $FFFFFFFF is -1.
std::optional<std::int32_t> VersucheStrToInt(std::string_view text);

// One or two decimal digits, the way nearly every number of the wheel is
// typed, convert here without a call; nothing for any other text. Whether a
// number has one digit or two is as random as the spins, so both share one
// path without a branch: with z = 0 for one digit and 1 for two, the value
// is erste * (1 + 9z) + letzte * z.
inline std::optional<std::int32_t> KurzeZahl(std::string_view text)
{
    const std::size_t zweite = text.size() - 1;
    if (zweite > 1) return std::nullopt;
    const auto erste = static_cast<unsigned>(text.front() - '0');
    const auto letzte = static_cast<unsigned>(text.back() - '0');
    if (erste > 9 || letzte > 9) return std::nullopt;
    const auto z = static_cast<unsigned>(zweite);
    return static_cast<std::int32_t>(erste * (1 + 9 * z) + letzte * z);
}

// As VersucheStrToInt for any text but one of one or two digits; throws
// Eingabefehler with "'text' ist kein gültiger Integerwert" when it does not
// convert.
std::int32_t LangsamStrToInt(std::string_view text);

// As above; a text that does not convert throws Eingabefehler with
// "'text' ist kein gültiger Integerwert".
inline std::int32_t StrToInt(std::string_view text)
{
    if (const auto zahl = KurzeZahl(text)) return *zahl;
    return LangsamStrToInt(text);
}

// The shortest decimal form, "-" before a negative value, no grouping.
std::string IntToStr(std::int32_t wert);

}  // namespace tarvello
