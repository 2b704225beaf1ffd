/*
 * Derives z values from differences and their standard errors and decides which of them pass
 * Holm's step-down thresholds. The family procedure and the single test share one threshold
 * function, the single test being a family of one at its first step.
 */
#include "simulation/holm.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include <boost/math/distributions/students_t.hpp>

#include "rahmen/zahlformat.h"

namespace tarvello::simulation {

double HolmSchwelle(std::size_t vergleiche, std::size_t schritt, std::uint64_t sitzungen)
{
    // The step must lie between 1 and the number of comparisons, or the unsigned subtraction goes
    // wrong. Of 7 comparisons, step 1 leaves 7 and step 7 leaves 1, so the upper tail widens from
    // 0.05 / 14 to 0.05 / 2 and the threshold falls.
    const double rest = static_cast<double>(vergleiche - schritt + 1);
    const boost::math::students_t_distribution<double> t(static_cast<double>(sitzungen - 1));
    return rahmen::AufStellen(boost::math::quantile(boost::math::complement(t, HolmNiveau / (2 * rest))), 12);
}

std::vector<double> HolmSchwellen(std::size_t vergleiche, std::uint64_t sitzungen)
{
    std::vector<double> schwellen;
    if (sitzungen < WenigstensSitzungenFuerMarken) return schwellen;
    for (std::size_t schritt = 1; schritt <= vergleiche; ++schritt)
        schwellen.push_back(HolmSchwelle(vergleiche, schritt, sitzungen));
    return schwellen;
}

std::vector<bool> HolmMarken(std::span<const std::optional<double>> z, std::uint64_t sitzungen)
{
    std::vector<bool> marken(z.size(), false);
    if (sitzungen < WenigstensSitzungenFuerMarken) return marken;
    // A missing z becomes -1, which sorts behind every real |z| and cannot exceed a threshold,
    // since those are positive.
    const auto betrag = [&](std::size_t i) { return z[i] ? std::abs(*z[i]) : -1.0; };
    std::vector<std::size_t> reihenfolge(z.size());
    std::iota(reihenfolge.begin(), reihenfolge.end(), std::size_t{0});
    // Equal |z| keep their order, so that the marks do not depend on the sort.
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(),
                     [&](std::size_t a, std::size_t b) { return betrag(a) > betrag(b); });
    for (std::size_t schritt = 1; schritt <= reihenfolge.size(); ++schritt) {
        const std::size_t i = reihenfolge[schritt - 1];
        // Stopping here leaves all smaller |z| unmarked, even one that would exceed its own lower
        // threshold.
        if (!(betrag(i) > HolmSchwelle(z.size(), schritt, sitzungen))) break;
        // Marks go back to the test's original place, not its rank.
        marken[i] = true;
    }
    return marken;
}

std::optional<double> ZWert(double differenz, std::optional<double> fehler)
{
    if (!fehler || (*fehler == 0 && differenz == 0)) return std::nullopt;
    // The infinity takes the sign of the difference, so the direction is kept.
    if (*fehler == 0) return std::copysign(std::numeric_limits<double>::infinity(), differenz);
    return differenz / *fehler;
}

Zlage ZlageVon(double differenz, std::optional<double> fehler)
{
    if (!fehler) return Zlage::KeinFehler;
    if (*fehler > 0) return Zlage::Endlich;
    return differenz == 0 ? Zlage::KeineDifferenz : Zlage::Unendlich;
}

bool UeberSchwelle(double differenz, std::optional<double> fehler, std::uint64_t sitzungen)
{
    const std::optional<double> z = ZWert(differenz, fehler);
    // The session count is checked before the threshold is computed, which keeps 0 sessions from
    // wrapping round in the degrees of freedom.
    return z && sitzungen >= WenigstensSitzungenFuerMarken && std::abs(*z) > HolmSchwelle(1, 1, sitzungen);
}

}  // namespace tarvello::simulation
