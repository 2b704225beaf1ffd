#pragma once

#include <cstdint>

#include "sitzung/sitzung.h"

namespace tarvello::replay {

// Running totals over the lines played so far, added up from the outcomes
// of the session's commands.
struct Bilanz {
    std::int64_t Coups = 0;
    std::int64_t Abgelehnt = 0;   // rejected lines, entries and directives
    std::int64_t Eingesetzt = 0;  // stakes of all settled coups
    std::int64_t Gewonnen = 0;    // wins of all settled coups
    // How often each stop rule restarted the progression.
    std::int64_t Neustartgrenze = 0;  // 32
    std::int64_t Verlustgrenze = 0;   // 33
    std::int64_t Gewinnstop = 0;      // 34

    void Zaehlen(const Ergebnis& ergebnis)
    {
        Coups += ergebnis.Coup;
        Abgelehnt += !ergebnis.Angenommen;
        Eingesetzt += ergebnis.Einsatz;
        Gewonnen += ergebnis.Gewinn;
        Neustartgrenze += ergebnis.Neustarts.Neustartgrenze;
        Verlustgrenze += ergebnis.Neustarts.Verlustgrenze;
        Gewinnstop += ergebnis.Neustarts.Gewinnstop;
    }
};

}  // namespace tarvello::replay
