#pragma once

#include <atomic>

namespace tarvello::rahmen {

// Ctrl-C, and the signals that end a program from outside (SIGTERM, SIGHUP,
// SIGPIPE), while the program has work to undo: for as long as an
// Unterbrechung lives, such a signal only raises a flag. The run looks at
// the flag (it is the cancel flag of a backtest or a simulation), stops,
// removes what it left unfinished, and then ends as the signal would have
// ended it (Programmrahmen::Ausfuehren does that): the shell shows 130
// after Ctrl-C, as without the flag.
//
// For the main thread; they may nest. The flag stays raised once a signal
// came.
class Unterbrechung {
public:
    Unterbrechung();
    ~Unterbrechung();
    Unterbrechung(const Unterbrechung&) = delete;
    Unterbrechung& operator=(const Unterbrechung&) = delete;

    static const std::atomic<bool>& Flagge();
    static bool Angekommen() { return Flagge().load(std::memory_order_relaxed); }

    // Ends the program by the signal that came (by Ctrl-C's when none did).
    [[noreturn]] static void Weitergeben();
};

}  // namespace tarvello::rahmen
