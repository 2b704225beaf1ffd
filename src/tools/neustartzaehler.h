#pragma once

#include <cstdint>

#include "core/coupbericht.h"

namespace tarvello::replay {

// How often each stop rule restarted the progression, added up from the
// outcomes of the session's commands.
struct Neustartzaehler {
    std::int64_t Neustartgrenze = 0;  // 32: the balance fell below the trailing threshold
    std::int64_t Verlustgrenze = 0;   // 33: the balance fell below the loss limit
    std::int64_t Gewinnstop = 0;      // 34: a win ended above the win stop

    void Zaehlen(const Coupbericht& bericht)
    {
        Neustartgrenze += bericht.Neustartgrenze;
        Verlustgrenze += bericht.Verlustgrenze;
        Gewinnstop += bericht.Gewinnstop;
    }

    bool operator==(const Neustartzaehler&) const = default;
};

}  // namespace tarvello::replay
