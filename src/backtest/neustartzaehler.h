#pragma once

#include <array>
#include <cstdint>

#include "core/coupbericht.h"

namespace tarvello::backtest {

// How often each stop rule restarted the progression, added up from the
// outcomes of the session's commands: over one permanence or one simulated
// session in 64 bits, over all sessions of a simulation in the 128 bits of
// rahmen::Int128.
template <typename Zahl>
struct Neustartzaehler {
    Zahl Neustartgrenze = 0;  // 32: the balance fell below the trailing threshold
    Zahl Verlustgrenze = 0;   // 33: the balance fell below the loss limit
    Zahl Gewinnstop = 0;      // 34: a win ended above the win stop

    void Zaehlen(const Coupbericht& bericht)
    {
        Neustartgrenze += bericht.Neustartgrenze;
        Verlustgrenze += bericht.Verlustgrenze;
        Gewinnstop += bericht.Gewinnstop;
    }

    template <typename Andere>
    void Dazu(const Neustartzaehler<Andere>& andere)
    {
        Neustartgrenze += andere.Neustartgrenze;
        Verlustgrenze += andere.Verlustgrenze;
        Gewinnstop += andere.Gewinnstop;
    }

    // The three counts in the order of the rules 32, 33, 34.
    std::array<Zahl, 3> Werte() const { return {Neustartgrenze, Verlustgrenze, Gewinnstop}; }

    bool operator==(const Neustartzaehler&) const = default;
};

}  // namespace tarvello::backtest
