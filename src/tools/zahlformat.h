#pragma once

#include <cstdint>
#include <string>

namespace tarvello::replay {

// Numbers as a German reader writes them: a point between the thousands, a
// comma before the decimals ("1.234.567", "2.702,7", "-2,70 %").

std::string Ganzzahl(std::int64_t wert);
// Rounded to `stellen` decimals; a value that rounds to zero has no sign.
std::string Dezimal(double wert, int stellen);
// A share as a percentage: 0.027 with two decimals is "2,70 %".
std::string Prozent(double anteil, int stellen);
// A small expectation with two significant digits ("0,00038"); from 1 on
// with two decimals; below 10^-6 "unter 0,000001".
std::string Ungefaehr(double wert);

}  // namespace tarvello::replay
