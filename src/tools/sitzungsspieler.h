#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/simplan.h"
#include "tools/sitzungsbilanz.h"
#include "tools/zufall.h"

namespace tarvello::sim {

// The generator of session `nummer` (from 1) of a run with this seed: its
// state is SplitMix64's outputs 4n-3 to 4n, so that each session starts on
// its own, whichever thread plays it and whatever ran before.
zufall::Xoshiro256ss Sitzungszufall(std::uint64_t seed, std::uint64_t nummer);

// Plays sessions of a run, one after the other, each a fresh game as a user
// plays it: the program's start, the lines of the plan's Vorspann, then the
// session's spins typed and confirmed. One player per thread; it allocates
// nothing per coup.
class Sitzungsspieler {
public:
    // `heute` is the date the window would show; the game does not depend on it.
    Sitzungsspieler(const Simulationsplan& plan, std::string heute);

    // Plays session `nummer` (from 1) of the plan's seed.
    const Sitzungsbilanz& Spielen(std::uint64_t nummer);

    // Of the session just played, when the plan asks for a fan chart: the
    // balance and the stakes settled so far at each of the plan's columns.
    std::span<const std::int32_t> Spaltensalden() const { return spaltensalden_; }
    std::span<const std::int64_t> Spalteneinsaetze() const { return spalteneinsaetze_; }

    // Of the session just played, when the plan asks for permanences: the
    // session as a permanence file (the Vorspann, then one spin per line).
    std::string_view Permanenztext() const { return permanenz_; }

private:
    void Spalte(std::size_t spalte, std::int32_t saldo, std::int64_t einsatz);

    const Simulationsplan& plan_;
    std::string heute_;
    std::string vorspanntext_;
    Sitzungsbilanz bilanz_;
    std::vector<std::int32_t> spaltensalden_;
    std::vector<std::int64_t> spalteneinsaetze_;
    std::string permanenz_;
};

}  // namespace tarvello::sim
