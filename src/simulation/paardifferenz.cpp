#include "simulation/paardifferenz.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "simulation/holm.h"
#include "simulation/paarsummen.h"
#include "simulation/simulationssummen.h"

namespace tarvello::simulation {
namespace {

using Lang = long double;

Lang L(Int128 wert) { return static_cast<Lang>(wert); }

double Anteil(std::uint64_t teil, std::uint64_t ganzes)
{
    return ganzes == 0 ? 0 : static_cast<double>(static_cast<Lang>(teil) / ganzes);
}

// The difference of two ratios of sums, R = E / S of the variant minus
// R1 = E1 / S1 of the reference: linearised per session as
// z = (e - R s) / mean(s) - (e1 - R1 s1) / mean(s1), whose mean is 0, so
// that its standard error is sqrt(sum z^2 / (n (n - 1))), and sum z^2
// expands into the sums and cross sums the run keeps in integers.
std::optional<double> Ertragsfehler(const Paarsummen& p, const Simulationssummen& a, const Simulationssummen& r,
                                    Lang ertrag, Lang referenzertrag)
{
    const std::uint64_t n = p.Sitzungen;
    if (n < 2) return std::nullopt;
    const Lang m = L(a.Einsatz) / n, m1 = L(r.Einsatz) / n;
    const Lang eigen = (L(a.ErgebnisQuadrate) - 2 * ertrag * L(a.EinsatzMalErgebnis) +
                        ertrag * ertrag * L(a.EinsatzQuadrate)) / (m * m);
    const Lang referenz = (L(r.ErgebnisQuadrate) - 2 * referenzertrag * L(r.EinsatzMalErgebnis) +
                           referenzertrag * referenzertrag * L(r.EinsatzQuadrate)) / (m1 * m1);
    const Lang kreuz = (L(p.ErgebnisMalErgebnis) - referenzertrag * L(p.ErgebnisMalEinsatz) -
                        ertrag * L(p.EinsatzMalErgebnis) + ertrag * referenzertrag * L(p.EinsatzMalEinsatz)) / (m * m1);
    const Lang summe = std::max<Lang>(eigen + referenz - 2 * kreuz, 0);
    return static_cast<double>(std::sqrt(summe / (Lang(n) * (n - 1))));
}

// The paired differences of the stake: their sum from the two runs' sums,
// their sum of squares s^2 + s1^2 - 2 s s1 from the sums and the cross
// sum, all exact in integers; the mean and the standard error of the mean.
void Einsatzdifferenz(Paardifferenz& d, const Paarsummen& p, const Simulationssummen& a, const Simulationssummen& r)
{
    const std::uint64_t n = p.Sitzungen;
    const Int128 summe = a.Einsatz - r.Einsatz;
    const Int128 quadrate = a.EinsatzQuadrate + r.EinsatzQuadrate - 2 * p.EinsatzMalEinsatz;
    const Lang mittel = L(summe) / n;
    d.EinsatzMittel = static_cast<double>(mittel);
    // -summe in integers: the negated 0 of the floating point would be -0.
    d.ErwartetMittel = static_cast<double>(L(-summe) / (Lang(n) * 37));
    if (r.Einsatz > 0) d.EinsatzAnteil = static_cast<double>(L(summe) / L(r.Einsatz));
    if (n >= 2) {
        const Lang varianz = std::max<Lang>((L(quadrate) - mittel * L(summe)) / (n - 1), 0);
        d.ErwartetFehler = static_cast<double>(std::sqrt(varianz / n) / 37);
    }
}

// Measured minus expected difference per session, times 37 to stay in
// integers: y = 37 (e - e1) + (s - s1), whose square sums expand into the
// kept sums and cross sums.
void TrefferglueckSetzen(Paardifferenz& d, const Paarsummen& p, const Simulationssummen& a, const Simulationssummen& r)
{
    const std::uint64_t n = p.Sitzungen;
    const Int128 einsatz = a.Einsatz - r.Einsatz;
    const Int128 einsatzQuadrate = a.EinsatzQuadrate + r.EinsatzQuadrate - 2 * p.EinsatzMalEinsatz;
    const Int128 kreuz = a.EinsatzMalErgebnis - p.ErgebnisMalEinsatz - p.EinsatzMalErgebnis + r.EinsatzMalErgebnis;
    const Int128 summe = 37 * p.Differenz + einsatz;
    const Int128 quadrate = 37 * 37 * p.DifferenzQuadrate + 74 * kreuz + einsatzQuadrate;
    d.Trefferglueck = static_cast<double>(L(summe) / (Lang(n) * 37));
    if (n >= 2) {
        const Lang varianz = std::max<Lang>((L(quadrate) - L(summe) * L(summe) / n) / (n - 1), 0);
        d.TrefferglueckFehler = static_cast<double>(std::sqrt(varianz / n) / 37);
    }
}

Differenztest Test(double differenz, std::optional<double> fehler)
{
    Differenztest test;
    test.Z = ZWert(differenz, fehler);
    test.Lage = ZlageVon(differenz, fehler);
    return test;
}

}  // namespace

Paardifferenz Paardifferenz::Aus(std::uint32_t variante, const Paarsummen& p, const Simulationssummen& a,
                                 const Simulationssummen& r)
{
    Paardifferenz d;
    d.Variante = variante;
    const std::uint64_t n = p.Sitzungen;
    d.Sitzungen = n;
    if (n == 0) return d;
    d.ErgebnisMittel = static_cast<double>(L(p.Differenz) / n);
    if (n >= 2) {
        const Lang varianz = std::max<Lang>((L(p.DifferenzQuadrate) - L(p.Differenz) * L(p.Differenz) / n) / (n - 1), 0);
        d.ErgebnisFehler = static_cast<double>(std::sqrt(varianz / n));
    }
    if (a.Einsatz > 0 && r.Einsatz > 0) {
        const Lang ertrag = L(a.Ergebnis) / L(a.Einsatz), referenzertrag = L(r.Ergebnis) / L(r.Einsatz);
        d.Ertrag = static_cast<double>(ertrag - referenzertrag);
        d.ErtragFehler = Ertragsfehler(p, a, r, ertrag, referenzertrag);
    }
    d.Besser = Anteil(p.Besser, n);
    d.Gleich = Anteil(p.Gleich, n);
    d.Schlechter = Anteil(p.Schlechter, n);
    Einsatzdifferenz(d, p, a, r);
    TrefferglueckSetzen(d, p, a, r);
    d.Ergebnistest = Test(d.ErgebnisMittel, d.ErgebnisFehler);
    d.Erwartungstest = Test(d.ErwartetMittel, d.ErwartetFehler);
    if (d.Ertrag) d.Ertragstest = Test(*d.Ertrag, d.ErtragFehler);
    return d;
}

void HolmMarkieren(std::span<Paardifferenz> differenzen)
{
    if (differenzen.empty()) return;
    const std::uint64_t n = differenzen.front().Sitzungen;
    std::vector<std::optional<double>> z;
    for (const Paardifferenz& d : differenzen) z.push_back(d.Erwartungstest.Z);
    // An infinite z passes its step, so that the others are tested as
    // Holm's procedure would after it, but it is no mark: it says the same
    // difference in every session, not a difference beyond chance.
    const std::vector<bool> marken = HolmMarken(z, n);
    for (std::size_t i = 0; i < differenzen.size(); ++i) {
        Paardifferenz& d = differenzen[i];
        d.Erwartungstest.Markiert = marken[i] && d.Erwartungstest.Lage == Zlage::Endlich;
        for (Differenztest* test : {&d.Ergebnistest, &d.Erwartungstest}) {
            const bool ohneStreuung = test->Lage == Zlage::Unendlich || test->Lage == Zlage::KeineDifferenz;
            test->JedeSitzungGleich = ohneStreuung && n >= WenigstensSitzungenFuerMarken;
        }
    }
}

}  // namespace tarvello::simulation
