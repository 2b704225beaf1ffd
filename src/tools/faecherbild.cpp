/*
 * Prepares the fan chart of a simulation and passes it to the chart module. Faecherbild::Aus
 * reduces the histograms, the plan and the totals to plain figures, and DiagrammZeichnen repacks
 * these into the module's C structures. DiagrammdateiPruefen stands apart from this path and needs
 * only the file name, so it can run before there are any results.
 */
#include "tools/faecherbild.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <unistd.h>

#include "diagramm/tarvello_diagramm.h"
#include "tools/auswertung.h"
#include "tools/diagrammmodul.h"
#include "tools/faecher.h"
#include "tools/kennzahlen.h"
#include "tools/simplan.h"
#include "tools/systemfehler.h"
#include "tools/werkzeugfehler.h"
#include "tools/zeigbar.h"

namespace tarvello::sim {
namespace {

// The size of the replay tool's chart.
constexpr std::int32_t Diagrammbreite = 1200, Diagrammhoehe = 600;

}  // namespace

Faecherbild Faecherbild::Aus(const Faecher& faecher, const Simulationsplan& plan, const Auswertung& summen)
{
    Faecherbild bild;
    bild.Sitzungen = faecher.Sitzungen();
    bild.Coups = plan.Coups;
    bild.Anfangssaldo = summen.Anfangssaldo;
    bild.Klassenbreite = faecher.Klassenbreite();
    bild.Spalten.resize(faecher.Spalten());
    for (std::size_t i = 0; i < bild.Spalten.size(); ++i) {
        Spalte& spalte = bild.Spalten[i];
        // Column i of the histograms and entry i of the plan must mean the same coup; the plan
        // needs at least as many entries as the histograms have columns.
        spalte.Coup = plan.Spalten[i];
        for (std::size_t p = 0; p < spalte.Perzentile.size(); ++p)
            spalte.Perzentile[p] = faecher.Perzentil(i, Kennzahlen::Perzentilstufen[p]);
        // Hausvorteil is negative (-1/37), so adding lowers the line: a mean stake of 370 puts it
        // 10 below the start balance.
        spalte.Erwartung = summen.Anfangssaldo + Kennzahlen::Hausvorteil * faecher.MittlererEinsatz(i);
    }
    return bild;
}

void DiagrammdateiPruefen(const std::string& datei)
{
    std::filesystem::path ordner = std::filesystem::path(datei).parent_path();
    // A bare name such as "bild.png" has no parent path and belongs to the current folder.
    if (ordner.empty()) ordner = ".";
    // Creating a file needs both write and search permission on the folder.
    if (::access(ordner.c_str(), W_OK | X_OK) != 0)
        throw replay::Werkzeugfehler("Datei '" + datei + "' kann nicht geschrieben werden: " +
                                     replay::Systemfehlertext(errno));
}

void DiagrammZeichnen(const replay::Diagrammmodul& modul, const std::string& datei, const Faecherbild& bild,
                      const std::string& titel)
{
    std::vector<TarvelloFaecherspalte> spalten(bild.Spalten.size());
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        spalten[i].Coup = bild.Spalten[i].Coup;
        std::copy(bild.Spalten[i].Perzentile.begin(), bild.Spalten[i].Perzentile.end(), spalten[i].Perzentile);
        spalten[i].Erwartung = bild.Spalten[i].Erwartung;
    }
    const TarvelloFaecher daten{spalten.data(), spalten.size(), bild.Coups, static_cast<std::int64_t>(bild.Sitzungen),
                                bild.Anfangssaldo};
    // The structures only point to the columns, the title and the file name, which therefore have
    // to outlive the call to Zeichnen.
    const TarvelloDiagramm diagramm{TARVELLO_DIAGRAMM_SCHNITTSTELLE, TARVELLO_DIAGRAMM_FAECHER, datei.c_str(),
                                    Diagrammbreite, Diagrammhoehe, titel.c_str(), &daten};
    modul.Zeichnen(diagramm);
}

}  // namespace tarvello::sim
