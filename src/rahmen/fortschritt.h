#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace tarvello::rahmen {

// The progress line on standard error: sessions done, coups per second and
// the time left, redrawn in place. It appears only once a run has taken
// about a second, and never when switched off (standard error is no
// terminal, or the output is JSON). It fits the terminal's width, taken
// afresh at each redraw, so that it never wraps into a second row that the
// next redraw would leave behind.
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

// The line's text for a terminal `spalten` columns wide: the longest of its
// shorter forms that leaves the last column free (writing into it makes
// some terminals wrap), cut when even the shortest does not fit.
std::string Fortschrittszeile(std::uint64_t fertig, std::uint64_t sitzungen, double coupsJeSekunde,
                              double restSekunden, std::size_t spalten);

// The line for `fertig` of `sitzungen` sessions of `coupsJeSitzung` coups
// each, `sekunden` after the start: the speed and the time left from
// these, fitted as above. Before the first session is done only how many
// there are, as nothing can be told of the speed yet. The same text a
// window shows under its progress bar, there without a width to fit.
std::string Fortschrittsstand(std::uint64_t fertig, std::uint64_t sitzungen, double coupsJeSitzung, double sekunden,
                              std::size_t spalten);

// The terminal's width in columns: from the terminal behind `fd`, else
// from the COLUMNS variable, else 80.
std::size_t Terminalbreite(int fd);

}  // namespace tarvello::rahmen
