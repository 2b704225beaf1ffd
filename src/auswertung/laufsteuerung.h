#pragma once

#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>

namespace tarvello::auswertung {

// What a run on a thread of its own shares with the window: the flag that
// asks it to stop (the analyses' own cancel flag, looked at every few
// thousand coups) and how far it has come, in the units the run counts
// (sessions, bytes read), which the window reads for its progress bar.
struct Laufsteuerung {
    std::atomic<bool> Abbruch{false};
    std::atomic<std::uint64_t> Stand{0};
};

// How far a run is, in words: from the progress and the seconds since the
// start.
using Standtext = std::function<QString(std::uint64_t fertig, double sekunden)>;

// What a run has to do, as its controls count it: the steps its progress
// counts up to (sessions, bytes read) and how far it is in words.
struct Laufumfang {
    std::uint64_t Schritte = 1;
    Standtext Stand;
};

}  // namespace tarvello::auswertung
