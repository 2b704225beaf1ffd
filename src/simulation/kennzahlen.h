#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "simulation/simulationssummen.h"

namespace tarvello::simulation {

// An estimate with its 95 % interval.
struct Intervall {
    double Unten = 0;
    double Oben = 0;
};

// The figures of the report, worked out from the integer totals.
struct Kennzahlen {
    static constexpr std::array<unsigned, 5> Perzentilstufen{5, 25, 50, 75, 95};
    static constexpr double Hausvorteil = -1.0 / 37.0;  // expected return per piece staked
    // Below this many sessions a standard error is itself too uncertain for
    // the normal intervals built on it: a report calls them rough (and no
    // difference is marked, see holm.h).
    static constexpr std::uint64_t WenigstensSitzungenFuerIntervalle = 30;

    double MittleresErgebnis = 0;    // pieces per session
    // Its standard error; none from fewer than two sessions, where a
    // spread is undefined.
    std::optional<double> ErgebnisFehler;
    // The result a fair wheel gives on average for what was staked:
    // whatever was decided before a spin, each piece on a number returns
    // -1/37 on average, so over all sessions the mean result equals the mean
    // stake times -1/37. That holds on average over the sessions, not for
    // one session: how much a session stakes depends on how its spins went
    // (a losing run raises the progression, a stop ends it), so sessions
    // picked by their stake or their outcome are no fair sample, and the
    // figure says nothing of a single session. This is -(mean stake per
    // session)/37; its standard error, from the spread of the stakes, lacks
    // the luck of the hits and is many times smaller than the measured
    // mean's. No error from fewer than two sessions.
    double ErwartetesErgebnis = 0;
    std::optional<double> ErwartetesErgebnisFehler;
    // Of the final balance; all 0 for totals that counted no final balances
    // (a map's cells), whose percentiles nothing shows.
    std::array<std::int32_t, 5> Perzentile{};
    double AnteilVorne = 0, AnteilGleich = 0, AnteilHinten = 0;
    // Return per piece staked (won minus staked, over staked) with its
    // standard error and interval; none without any stake, no error or
    // interval from fewer than two sessions, and no interval where the
    // standard error is 0.
    std::optional<double> Ertrag;
    std::optional<double> ErtragFehler;
    std::optional<Intervall> ErtragIntervall;
    double MittlererFall = 0;
    std::array<double, 3> NeustartsJeSitzung{};  // rules 32, 33, 34
    double AnteilRuiniert = 0;
    // The player's stops: the shares of sessions each ended, and the mean
    // coups a session played.
    double AnteilGewinnstopp = 0, AnteilVerluststopp = 0;
    double MittlereCoups = 0;
    Intervall RuinIntervall;  // Wilson

    static Kennzahlen Aus(const Simulationssummen& summen);
};

// The two-sided 95 % quantile of the normal distribution, about 1.96.
double Normalquantil95();

// The Wilson score interval at 95 % for `treffer` of `anzahl` trials.
Intervall Wilson(std::uint64_t treffer, std::uint64_t anzahl);

}  // namespace tarvello::simulation
