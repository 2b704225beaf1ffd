#include "simulation/kennzahlen.h"

#include <algorithm>
#include <cmath>

namespace tarvello::simulation {
namespace {

using Lang = long double;

Lang L(Int128 wert) { return static_cast<Lang>(wert); }

// The standard error of the mean of n values from their sum and their sum
// of squares.
std::optional<double> Standardfehler(Int128 summe, Int128 quadrate, std::uint64_t n)
{
    if (n < 2) return std::nullopt;
    const Lang mittel = L(summe) / n;
    const Lang varianz = std::max<Lang>((L(quadrate) - mittel * L(summe)) / (n - 1), 0);
    return static_cast<double>(std::sqrt(varianz / n));
}

// Return per piece staked, a ratio of two sums over sessions: its standard
// error by the delta method, from the spread of (result - ratio * stake)
// over the sessions, which are independent of each other.
std::optional<double> Ertragsfehler(const Simulationssummen& a, Lang ertrag)
{
    const std::uint64_t n = a.Sitzungen;
    if (n < 2) return std::nullopt;
    const Lang rest = L(a.ErgebnisQuadrate) - 2 * ertrag * L(a.EinsatzMalErgebnis) + ertrag * ertrag * L(a.EinsatzQuadrate);
    const Lang mittlererEinsatz = L(a.Einsatz) / n;
    return static_cast<double>(std::sqrt(std::max<Lang>(rest, 0) / (Lang(n) * (n - 1))) / mittlererEinsatz);
}

double Anteil(std::uint64_t teil, std::uint64_t ganzes)
{
    return ganzes == 0 ? 0 : static_cast<double>(static_cast<Lang>(teil) / ganzes);
}

}  // namespace

double Normalquantil95()
{
    // The quantile 1.95996398454005423552… as the nearest double, written
    // out rather than computed: computed, it would rest on the C library's
    // exp and log, which differ between systems in the last digit.
    return 0x1.f5c0331eeff84p+0;
}

Intervall Wilson(std::uint64_t treffer, std::uint64_t anzahl)
{
    if (anzahl == 0) return {0, 1};
    const double z = Normalquantil95();
    const double n = static_cast<double>(anzahl);
    const double p = static_cast<double>(treffer) / n;
    const double nenner = 1 + z * z / n;
    const double mitte = (p + z * z / (2 * n)) / nenner;
    const double weite = z / nenner * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n));
    // At no hit (or all) the bound is exactly 0 (or 1); the arithmetic
    // leaves a rounding residue there.
    return {treffer == 0 ? 0.0 : std::max(0.0, mitte - weite), treffer == anzahl ? 1.0 : std::min(1.0, mitte + weite)};
}

Kennzahlen Kennzahlen::Aus(const Simulationssummen& a)
{
    Kennzahlen k;
    const std::uint64_t n = a.Sitzungen;
    if (n == 0) return k;
    k.MittleresErgebnis = static_cast<double>(L(a.Ergebnis) / n);
    k.ErgebnisFehler = Standardfehler(a.Ergebnis, a.ErgebnisQuadrate, n);
    // The stake negated in integers: nothing staked is 0, not -0.
    k.ErwartetesErgebnis = static_cast<double>(L(-a.Einsatz) / (Lang(n) * 37));
    if (const auto einsatzfehler = Standardfehler(a.Einsatz, a.EinsatzQuadrate, n))
        k.ErwartetesErgebnisFehler = static_cast<double>(Lang(*einsatzfehler) / 37);
    for (std::size_t i = 0; i < Perzentilstufen.size(); ++i) k.Perzentile[i] = Perzentil(a.Endsalden, Perzentilstufen[i]);
    k.AnteilVorne = Anteil(a.Vorne, n);
    k.AnteilGleich = Anteil(a.Gleich, n);
    k.AnteilHinten = Anteil(a.Hinten, n);
    if (a.Einsatz > 0) {
        const Lang ertrag = L(a.Ergebnis) / L(a.Einsatz);
        k.Ertrag = static_cast<double>(ertrag);
        k.ErtragFehler = Ertragsfehler(a, ertrag);
        // A standard error of 0 comes from sessions that all returned the
        // same per piece (a handful of pieces, all lost): no spread to
        // estimate an interval from, not an interval of width 0.
        if (k.ErtragFehler && *k.ErtragFehler > 0) {
            const double weite = Normalquantil95() * *k.ErtragFehler;
            k.ErtragIntervall = Intervall{*k.Ertrag - weite, *k.Ertrag + weite};
        }
    }
    k.MittlererFall = static_cast<double>(L(a.TiefsterFall) / n);
    const auto neustarts = a.Neustarts.Werte();
    for (std::size_t regel = 0; regel < neustarts.size(); ++regel)
        k.NeustartsJeSitzung[regel] = static_cast<double>(L(neustarts[regel]) / n);
    k.AnteilRuiniert = Anteil(a.Ruiniert, n);
    k.RuinIntervall = Wilson(a.Ruiniert, n);
    k.AnteilGewinnstopp = Anteil(a.Gewinnstopps, n);
    k.AnteilVerluststopp = Anteil(a.Verluststopps, n);
    k.MittlereCoups = static_cast<double>(static_cast<Lang>(a.Coups) / n);
    return k;
}

}  // namespace tarvello::simulation
