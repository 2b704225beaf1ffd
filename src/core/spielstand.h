#pragma once

#include <array>
#include <cstdint>

#include "core/permanenzspeicher.h"
#include "core/satzschnappschuss.h"

namespace tarvello {

// The one game-state record. Every field is a signed 32-bit integer or a
// sequence of them, zero when the program starts; the activation step sets
// the rest. Arithmetic on the fields wraps (see arithmetik.h).
struct Spielstand {
    // Bet snapshot: entry n is n when number n was marked, else Leer.
    Satzschnappschuss Satzzahlen;
    // Spin history, newest first. Slot 0 receives each confirmed number;
    // after the shift the newest spin sits in slot 0 and again in slot 1.
    Permanenzspeicher Permanenz;
    std::int32_t EinsatzCoup = 0;      // stake of the bet on the board
    std::int32_t Gewinn = 0;           // win of the coup just settled: 0 or 36
    std::int32_t Anfangssaldo = 0;     // start balance
    std::int32_t MaxVerlust = 0;       // maximum-loss setting
    std::int32_t Endsaldo = 0;         // current balance
    std::int32_t CoupZaehler = 0;      // confirmed numbers since the start
    std::int32_t Gesamteinsatz = 0;    // running sum of stake minus win; never reset
    std::int32_t Satzsignal7 = 0;      // bet the 7 newest numbers
    std::int32_t Satzsignal6 = 0;      // bet the 6 newest numbers
    std::int32_t Satzsignal5 = 0;      // bet the 5 newest numbers
    // Scratch counters of the favourites game, zero outside its step.
    std::array<std::int32_t, AnzahlZahlen> Zwillingszaehler{};
    std::int32_t EndsaldoOhneGewinn = 0;  // balance before settling
    std::int32_t Neustartgrenze = 0;      // trailing restart threshold
    std::int32_t Gewinnstop = 0;          // Anfangssaldo + 25
    std::int32_t Verlustgrenze = 0;       // loss limit
    std::int32_t EndsaldoInclGewinn = 0;  // balance after settling

    bool operator==(const Spielstand&) const = default;
};

}  // namespace tarvello
