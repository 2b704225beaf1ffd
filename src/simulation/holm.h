#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tarvello::simulation {

// Several variants tested against one reference: each test alone at 5 %
// would call one of twenty no-differences a difference, and with seven
// variants the chance that some mark is wrong would be about 30 %. Holm's
// step-down procedure keeps that chance at 5 % for all the tests of a
// family together, and marks more than Bonferroni's plain 5 % / m.

// The familywise level, two-sided.
inline constexpr double HolmNiveau = 0.05;

// Below this many sessions a standard error is itself too uncertain to
// test with: no difference is marked at all. From here on the thresholds
// are Student's t with n - 1 degrees of freedom, which the normal
// quantile's 1.96 undercuts by 2 % at 30 sessions and far more below.
inline constexpr std::uint64_t WenigstensSitzungenFuerMarken = 30;

// The threshold for |z| at step `schritt` (from 1: the largest |z| first)
// of `vergleiche` tests on `sitzungen` paired sessions: the quantile of
// Student's t with sitzungen - 1 degrees of freedom at 1 - 0.05 / (2
// (vergleiche - schritt + 1)), rounded to 12 significant digits, so that
// it is the same double on every system (the quantile's iteration rests on
// the C library's exp, log and pow, which differ in the last digit).
// Needs two sessions or more.
double HolmSchwelle(std::size_t vergleiche, std::size_t schritt, std::uint64_t sitzungen);

// The thresholds of all steps of `vergleiche` tests, the first step's first;
// none below WenigstensSitzungenFuerMarken sessions, where nothing is marked.
std::vector<double> HolmSchwellen(std::size_t vergleiche, std::uint64_t sitzungen);

// Whether the tests of one family on `sitzungen` sessions pass Holm's
// procedure, in their order: the |z| are taken from the largest down, each
// passing while it lies above its step's threshold; from the first that
// does not, none does. A test without z (no standard error) counts among
// the family but never passes; an infinite z (a difference without any
// spread) passes every threshold. None passes below
// WenigstensSitzungenFuerMarken sessions.
std::vector<bool> HolmMarken(std::span<const std::optional<double>> z, std::uint64_t sitzungen);

// z of a difference against none: the difference over its standard error.
// None without a standard error, or where both are 0; infinite where only
// the error is 0.
std::optional<double> ZWert(double differenz, std::optional<double> fehler);

// Why a test has the z it has: a finite z; an infinite one (the difference
// is the same in every session, its standard error 0); none where nothing
// differs in any session (difference and standard error 0); none without a
// standard error (fewer than two sessions, or no figure to test).
enum class Zlage { Endlich, Unendlich, KeineDifferenz, KeinFehler };
Zlage ZlageVon(double differenz, std::optional<double> fehler);

// One test alone at 5 % two-sided, by the same rule as the marks: at least
// WenigstensSitzungenFuerMarken sessions, and |z| above the first step's
// threshold of a single comparison; an infinite z passes.
bool UeberSchwelle(double differenz, std::optional<double> fehler, std::uint64_t sitzungen);

}  // namespace tarvello::simulation
