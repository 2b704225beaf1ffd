#pragma once

#include <cstddef>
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

// The threshold for |z| at step `schritt` (from 1: the largest |z| first)
// of `vergleiche` tests: the normal quantile at 1 - 0.05 / (2 (vergleiche -
// schritt + 1)), rounded to 12 significant digits, so that it is the same
// double on every system (the quantile rests on the C library's log).
double HolmSchwelle(std::size_t vergleiche, std::size_t schritt);

// The thresholds of all steps of `vergleiche` tests, the first step's first.
std::vector<double> HolmSchwellen(std::size_t vergleiche);

// Holm's marks for the tests of one family, in their order: the |z| are
// taken from the largest down, each marked while it lies above its step's
// threshold; from the first that does not, none is. A test without z (no
// standard error) counts among the family but is never marked; an infinite
// z (a difference without any spread) passes every threshold.
std::vector<bool> HolmMarken(std::span<const std::optional<double>> z);

// z of a difference against none: the difference over its standard error.
// None without a standard error, or where both are 0; infinite where only
// the error is 0.
std::optional<double> ZWert(double differenz, std::optional<double> fehler);

}  // namespace tarvello::simulation
