#pragma once

#include <string>

#include "rahmen/int128.h"

namespace tarvello::rahmen {

// Numbers as a German reader writes them: a point between the thousands, a
// comma before the decimals ("1.234.567", "2.702,7", "-2,70 %").

std::string Ganzzahl(Int128 wert);
// Rounded to `stellen` decimals; a value that rounds to zero has no sign;
// "–" for a value that is not finite.
std::string Dezimal(double wert, int stellen);
// A share as a percentage: 0.027 with two decimals is "2,70 %".
std::string Prozent(double anteil, int stellen);
// A small expectation with two significant digits ("0,00038"); from 1 on
// with two decimals; below 10^-6 "unter 0,000001".
std::string Ungefaehr(double wert);

// The plain decimal digits, "-" before a negative number and no points: a
// number as JSON writes it.
std::string Ziffernfolge(Int128 wert);

// `wert` rounded to `stellen` significant decimal digits, exactly as text
// would round it: a figure that rests on the C library's exp or log, whose
// last digit differs between systems, is the same double everywhere after it.
double AufStellen(double wert, int stellen);

}  // namespace tarvello::rahmen
