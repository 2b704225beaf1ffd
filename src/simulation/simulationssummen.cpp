/*
 * Adds up session results in integers and reads percentiles from the counted final balances.
 * Zaehlen takes in one session, Dazu merges totals gathered elsewhere, and Perzentil walks the
 * counts in ascending order of balance.
 */
#include "simulation/simulationssummen.h"

#include <algorithm>

namespace tarvello::simulation {

void Simulationssummen::Zaehlen(const Sitzungsbilanz& sitzung)
{
    // Widened before the products below, since the square of a 64-bit amount can exceed 64 bits.
    const Int128 ergebnis = sitzung.Ergebnis();
    const Int128 einsatz = sitzung.Einsatz;
    ++Sitzungen;
    Coups += sitzung.Coups;
    Anfangssaldo = sitzung.Anfangssaldo;
    Ergebnis += ergebnis;
    ErgebnisQuadrate += ergebnis * ergebnis;
    Einsatz += einsatz;
    EinsatzQuadrate += einsatz * einsatz;
    EinsatzMalErgebnis += einsatz * ergebnis;
    Gewinn += sitzung.Gewinn;
    // Each comparison adds 0 or 1 and exactly one of the three holds, so Vorne, Gleich and Hinten
    // together make up Sitzungen.
    Vorne += ergebnis > 0;
    Gleich += ergebnis == 0;
    Hinten += ergebnis < 0;
    Ruiniert += sitzung.Ruiniert;
    Gewinnstopps += sitzung.Ende == Sitzungsende::Gewinnstopp;
    Verluststopps += sitzung.Ende == Sitzungsende::Verluststopp;
    TiefsterFall += sitzung.TiefsterFall;
    SchlimmsterFall = std::max(SchlimmsterFall, sitzung.TiefsterFall);
    Neustarts.Dazu(sitzung.Neustarts);
    if (EndsaldenZaehlen) ++Endsalden[sitzung.Endsaldo];
}

void Simulationssummen::Dazu(const Simulationssummen& andere)
{
    // Totals without a session, as from a thread that got no block, still carry the initial start
    // balance 0, which would overwrite the real one below.
    if (andere.Sitzungen == 0) return;
    Sitzungen += andere.Sitzungen;
    Coups += andere.Coups;
    Anfangssaldo = andere.Anfangssaldo;
    Ergebnis += andere.Ergebnis;
    ErgebnisQuadrate += andere.ErgebnisQuadrate;
    Einsatz += andere.Einsatz;
    EinsatzQuadrate += andere.EinsatzQuadrate;
    EinsatzMalErgebnis += andere.EinsatzMalErgebnis;
    Gewinn += andere.Gewinn;
    Vorne += andere.Vorne;
    Gleich += andere.Gleich;
    Hinten += andere.Hinten;
    Ruiniert += andere.Ruiniert;
    Gewinnstopps += andere.Gewinnstopps;
    Verluststopps += andere.Verluststopps;
    TiefsterFall += andere.TiefsterFall;
    SchlimmsterFall = std::max(SchlimmsterFall, andere.SchlimmsterFall);
    Neustarts.Dazu(andere.Neustarts);
    for (const auto& [saldo, anzahl] : andere.Endsalden) Endsalden[saldo] += anzahl;
}

// Example: balances -5, 0 and 10 counted 3, 1 and 4 times make 8 sessions. For 50 percent the rank
// is (400 + 99) / 100 = 4; the running count reaches 3 at -5 and 4 at 0, so the result is 0.
std::int32_t Perzentil(const std::map<std::int32_t, std::uint64_t>& anzahlen, unsigned prozent)
{
    std::uint64_t gesamt = 0;
    for (const auto& eintrag : anzahlen) gesamt += eintrag.second;
    // The rank of the value sought, counted from 1: ceil(prozent * gesamt / 100).
    const auto rang = static_cast<std::uint64_t>((Int128{prozent} * gesamt + 99) / 100);
    std::uint64_t bisher = 0;
    for (const auto& [wert, anzahl] : anzahlen) {
        bisher += anzahl;
        if (bisher >= std::max<std::uint64_t>(rang, 1)) return wert;
    }
    // An empty map ends here and gives 0.
    return anzahlen.empty() ? 0 : anzahlen.rbegin()->first;
}

}  // namespace tarvello::simulation
