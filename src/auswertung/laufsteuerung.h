#pragma once

#include <atomic>
#include <cstdint>

namespace tarvello::auswertung {

// What a run on a thread of its own shares with the window: the flag that
// asks it to stop (the analyses' own cancel flag, looked at every few
// thousand coups) and how far it has come, in the units the run counts
// (sessions, bytes read), which the window reads for its progress bar.
struct Laufsteuerung {
    std::atomic<bool> Abbruch{false};
    std::atomic<std::uint64_t> Stand{0};
};

}  // namespace tarvello::auswertung
