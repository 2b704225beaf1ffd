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

// As above; a text that does not convert throws Eingabefehler with
// "'text' ist kein gültiger Integerwert".
std::int32_t StrToInt(std::string_view text);

// The shortest decimal form, "-" before a negative value, no grouping.
std::string IntToStr(std::int32_t wert);

}  // namespace tarvello
