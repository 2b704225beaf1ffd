#pragma once

#include <chrono>
#include <cstdint>

namespace tarvello::rahmen {

// The progress line on standard error: sessions done, coups per second and
// the time left, redrawn in place. It appears only once a run has taken
// about a second, and never when switched off (standard error is no
// terminal, or the output is JSON).
class Fortschritt {
public:
    using Uhr = std::chrono::steady_clock;

    Fortschritt(bool an, std::uint64_t sitzungen, std::uint32_t coups, int fd);

    // `fertig` sessions are done; redraws the line now and then.
    void Melden(std::uint64_t fertig);
    // Clears the line, if one was drawn.
    void Beenden();

private:
    bool an_;
    std::uint64_t sitzungen_;
    std::uint32_t coups_;
    int fd_;
    Uhr::time_point start_ = Uhr::now();
    Uhr::time_point zuletzt_{};
    bool gezeigt_ = false;
};

}  // namespace tarvello::rahmen
