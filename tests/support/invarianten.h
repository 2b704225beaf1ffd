#pragma once

#include <string>
#include <vector>

#include "core/spiel.h"
#include "sitzung/sitzung.h"

// The rules that every command of the engine keeps, checked from outside.
// Each check returns the rules the game breaks, one sentence each; an empty
// list means the game is sound. The engine's tests and the fuzz targets use
// the same checks.
namespace tarvello::invarianten {

// Rules that hold between any two commands: Gewinn is 0 or 36, the signals
// are 0 or 1 and nest (7 implies 6 implies 5), EinsatzCoup is the number of
// marked cells, Zwillingszaehler is all zero, the history's count of the
// favourites' window agrees with its slots, the history column shows slots
// 1 to 12 and, once a coup has been played, the bet snapshot is exactly the
// marked numbers. The history column rule starts with the activation step.
std::vector<std::string> JederzeitVerletzt(const Spiel& spiel);

// The rules that hold only right after a confirmed number, on top of those
// above (which this check leaves to JederzeitVerletzt): slots 0 and 1 of the
// history hold the same number and Endsaldo = Anfangssaldo - Gesamteinsatz,
// in wrapping 32-bit arithmetic.
std::vector<std::string> NachCoupVerletzt(const Spiel& spiel);

// The parts of the game that differ between the two states, by name
// ("Stand.Endsaldo", "Anzeige.Satzanzeige[0, 3]", ...).
std::vector<std::string> Unterschiede(const Spiel& vorher, const Spiel& nachher);

// The rules that a command of the session broke. A rejected command must
// leave the game as it found it (`vorher`, taken after the typing that
// preceded it); an accepted one keeps the rules that hold at any time, and
// after a coup those of a coup as well.
std::vector<std::string> BefehlVerletzt(const Spiel& vorher, const Spiel& nachher, const Ergebnis& ergebnis);

}  // namespace tarvello::invarianten
