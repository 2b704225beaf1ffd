#pragma once

#include <string>

namespace tarvello::rahmen {

// Doubles as text without floating-point std::to_chars, which some C++
// libraries lack (emscripten's, for the WebAssembly build): from snprintf
// and strtod in the "C" locale. Where <charconv> has it
// (__cpp_lib_to_chars), the callers use std::to_chars itself; the tests
// compare both.

// The shortest text that reads back as `wert`, plain or scientific,
// whichever is shorter (plain on a tie): exactly what
// std::to_chars(first, last, wert) writes ("0.1", "-2.5", "1e+22",
// "9007199254740993"). The digits are those of "%.*e" at the first
// precision from 1 to 17 that strtod reads back to `wert`. `wert` must be
// finite.
std::string KuerzesterTextOhneToChars(double wert);

// `wert` rounded to `stellen` (1 to 17) significant digits as text rounds
// it: std::to_chars in scientific notation read back by std::from_chars.
double AufStellenOhneToChars(double wert, int stellen);

}  // namespace tarvello::rahmen
