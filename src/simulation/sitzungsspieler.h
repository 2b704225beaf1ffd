#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "simulation/simulationsplan.h"
#include "simulation/sitzungsbilanz.h"

namespace tarvello::simulation {

class Zahlenvorrat;

// Plays sessions of a run, one after the other, each a fresh game as a user
// plays it: the program's start, the lines of the plan's Vorspann, then the
// session's spins (zufall::Sitzungszufall) typed and confirmed. One player
// per thread; it allocates nothing per coup.
class Sitzungsspieler {
public:
    // `heute` is the date the window would show; the game does not depend
    // on it. While a session is played, `abbruch` is looked at every few
    // thousand coups: once it is set, Spielen() throws rahmen::Abgebrochen.
    Sitzungsspieler(const Simulationsplan& plan, std::string heute, const std::atomic<bool>* abbruch = nullptr);

    // Plays session `nummer` (from 1) of the plan's seed.
    const Sitzungsbilanz& Spielen(std::uint64_t nummer);
    // The same with the session's spins taken from `zahlen`, which the
    // variants of a comparison share (Zahlenvorrat::Neu for `nummer` first).
    const Sitzungsbilanz& Spielen(std::uint64_t nummer, Zahlenvorrat& zahlen);
    // The session just played.
    const Sitzungsbilanz& Bilanz() const { return bilanz_; }

    // Of the session just played, when the plan asks for a fan chart: the
    // balance and the stakes settled so far at each of the plan's columns.
    std::span<const std::int32_t> Spaltensalden() const { return spaltensalden_; }
    std::span<const std::int64_t> Spalteneinsaetze() const { return spalteneinsaetze_; }

    // Of the session just played, when the plan asks for permanences: the
    // session as a permanence file (the Vorspann, then one spin per line).
    std::string_view Permanenztext() const { return permanenz_; }
    // Its spins alone, one per line, without the Vorspann.
    std::string_view Zahlentext() const { return std::string_view(permanenz_).substr(vorspanntext_.size()); }

private:
    template <typename Zahlen>
    const Sitzungsbilanz& Durchspielen(std::uint64_t nummer, Zahlen zahlen);
    void Spalte(std::size_t spalte, std::int32_t saldo, std::int64_t einsatz);
    void AbbruchPruefen() const;

    const Simulationsplan& plan_;
    std::string heute_;
    const std::atomic<bool>* abbruch_;
    std::string vorspanntext_;
    Sitzungsbilanz bilanz_;
    std::vector<std::int32_t> spaltensalden_;
    std::vector<std::int64_t> spalteneinsaetze_;
    std::string permanenz_;
};

}  // namespace tarvello::simulation
