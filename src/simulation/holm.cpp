#include "simulation/holm.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include <boost/math/distributions/normal.hpp>

#include "rahmen/zahlformat.h"

namespace tarvello::simulation {

double HolmSchwelle(std::size_t vergleiche, std::size_t schritt)
{
    const double rest = static_cast<double>(vergleiche - schritt + 1);
    const boost::math::normal_distribution<double> normal;
    return rahmen::AufStellen(boost::math::quantile(boost::math::complement(normal, HolmNiveau / (2 * rest))), 12);
}

std::vector<double> HolmSchwellen(std::size_t vergleiche)
{
    std::vector<double> schwellen;
    for (std::size_t schritt = 1; schritt <= vergleiche; ++schritt)
        schwellen.push_back(HolmSchwelle(vergleiche, schritt));
    return schwellen;
}

std::vector<bool> HolmMarken(std::span<const std::optional<double>> z)
{
    const auto betrag = [&](std::size_t i) { return z[i] ? std::abs(*z[i]) : -1.0; };
    std::vector<std::size_t> reihenfolge(z.size());
    std::iota(reihenfolge.begin(), reihenfolge.end(), std::size_t{0});
    // Equal |z| keep their order, so that the marks do not depend on the sort.
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(),
                     [&](std::size_t a, std::size_t b) { return betrag(a) > betrag(b); });
    std::vector<bool> marken(z.size(), false);
    for (std::size_t schritt = 1; schritt <= reihenfolge.size(); ++schritt) {
        const std::size_t i = reihenfolge[schritt - 1];
        if (!(betrag(i) > HolmSchwelle(z.size(), schritt))) break;
        marken[i] = true;
    }
    return marken;
}

std::optional<double> ZWert(double differenz, std::optional<double> fehler)
{
    if (!fehler || (*fehler == 0 && differenz == 0)) return std::nullopt;
    if (*fehler == 0) return std::copysign(std::numeric_limits<double>::infinity(), differenz);
    return differenz / *fehler;
}

}  // namespace tarvello::simulation
