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
// typed, convert here without a call; nothing for any other text.
inline std::optional<std::int32_t> KurzeZahl(std::string_view text)
{
    const auto ziffer = [](char c) { return static_cast<unsigned>(c - '0'); };
    if (text.size() == 1 && ziffer(text[0]) < 10) return static_cast<std::int32_t>(ziffer(text[0]));
    if (text.size() == 2 && ziffer(text[0]) < 10 && ziffer(text[1]) < 10)
        return static_cast<std::int32_t>(ziffer(text[0]) * 10 + ziffer(text[1]));
    return std::nullopt;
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
