#include "tools/faecherbild.h"

#include <cerrno>
#include <filesystem>
#include <unistd.h>

#include "tools/auswertung.h"
#include "tools/faecher.h"
#include "tools/kennzahlen.h"
#include "tools/simplan.h"
#include "tools/systemfehler.h"
#include "tools/werkzeugfehler.h"
#include "tools/zeigbar.h"

namespace tarvello::sim {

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
        spalte.Coup = plan.Spalten[i];
        for (std::size_t p = 0; p < spalte.Perzentile.size(); ++p)
            spalte.Perzentile[p] = faecher.Perzentil(i, Kennzahlen::Perzentilstufen[p]);
        spalte.Erwartung = summen.Anfangssaldo + Kennzahlen::Hausvorteil * faecher.MittlererEinsatz(i);
    }
    return bild;
}

void DiagrammdateiPruefen(const std::string& datei)
{
    std::filesystem::path ordner = std::filesystem::path(datei).parent_path();
    if (ordner.empty()) ordner = ".";
    if (::access(ordner.c_str(), W_OK | X_OK) != 0)
        throw replay::Werkzeugfehler("Datei '" + datei + "' kann nicht geschrieben werden: " +
                                     replay::Systemfehlertext(errno));
}

// Until the chart module is in place.
void DiagrammZeichnen(const std::string&, const Faecherbild&)
{
    throw replay::Werkzeugfehler("Das Diagrammmodul fehlt");
}

}  // namespace tarvello::sim
