/*
 * Composes the one-line German titles of the charts from the description or the results of a run.
 * Counts are grouped by Ganzzahl and choose singular or plural, while seeds are written as plain
 * digits. The comparison and the map take sessions, coups and seed from a single variant or cell
 * and let it speak for all.
 */
#include "bericht/diagrammtitel.h"

#include "bericht/simulationsbericht.h"
#include "rahmen/zahlformat.h"
#include "rahmen/zeigbar.h"
#include "simulation/raster.h"
#include "simulation/vergleich.h"

namespace tarvello::bericht {

using rahmen::Ganzzahl;

std::string Saldotitel(std::string_view name, std::int64_t coups)
{
    return "Saldoverlauf: " + rahmen::Zeigbar(name) + ", " + Ganzzahl(coups) + (coups == 1 ? " Coup" : " Coups");
}

std::string Faechertitel(const Laufbeschreibung& lauf)
{
    // The two counts choose their endings separately: 1 and 300 give "1 Sitzung zu je 300 Coups".
    return "Saldo über " + Ganzzahl(lauf.Sitzungen) + (lauf.Sitzungen == 1 ? " Sitzung" : " Sitzungen") +
           " zu je " + Ganzzahl(lauf.Coups) + (lauf.Coups == 1 ? " Coup" : " Coups") + " (" +
           Spielnamen(lauf.Spiele) + ", Seed " + std::to_string(lauf.Seed) + ")";
}

std::string Vergleichstitel(const simulation::Vergleichsergebnis& vergleich)
{
    // Needs at least one variant, as front() on an empty list is undefined.
    const simulation::Simulationsauftrag& a = vergleich.Varianten.front().Auftrag;
    return "Vergleich von " + std::to_string(vergleich.Varianten.size()) + " Varianten über " + Ganzzahl(a.Sitzungen) +
           (a.Sitzungen == 1 ? " Sitzung" : " Sitzungen") + " zu je " + Ganzzahl(a.Coups) +
           (a.Coups == 1 ? " Coup" : " Coups") + " (dieselben Zahlen, Seed " + std::to_string(a.Seed) + ")";
}

std::string Rastertitel(const simulation::Rasterergebnis& raster)
{
    // Referenz has to be a valid index into Zellen; it is not checked here.
    const simulation::Simulationsauftrag& a = raster.Zellen[raster.Referenz].Auftrag;
    std::string achsen;
    // The text gathered so far tells whether a separator is due: axes A and B give "A × B".
    for (const simulation::Rasterachse& achse : raster.Achsen) achsen += (achsen.empty() ? "" : " × ") + achse.Name;
    return "Raster " + achsen + " über " + Ganzzahl(a.Sitzungen) + (a.Sitzungen == 1 ? " Sitzung" : " Sitzungen") +
           " zu je " + Ganzzahl(a.Coups) + (a.Coups == 1 ? " Coup" : " Coups") + " (dieselben Zahlen, Seed " +
           std::to_string(a.Seed) + ")";
}

}  // namespace tarvello::bericht
