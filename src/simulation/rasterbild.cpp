/*
 * Copies a raster result into vectors of its own and lends them out as pointers in the chart's
 * plain-C struct. The constructor does all the copying, so the result may go away afterwards;
 * AlsDaten only collects addresses and sizes.
 */
#include "simulation/rasterbild.h"

#include <limits>

#include "simulation/raster.h"

namespace tarvello::simulation {
namespace {

// A missing standard error becomes NaN, which keeps it distinct from a real error of 0.
double OderNaN(const std::optional<double>& wert)
{
    return wert ? *wert : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

Rasterbild::Rasterbild(const Rasterergebnis& raster) : referenz_(raster.Referenz), beste_(raster.Beste)
{
    for (const Rasterzelle& zelle : raster.Zellen) {
        const Kennzahlen& k = zelle.Ergebnis.Zahlen;
        zellen_.push_back({k.ErwartetesErgebnis, OderNaN(k.ErwartetesErgebnisFehler), k.MittleresErgebnis,
                           OderNaN(k.ErgebnisFehler)});
    }
    for (const Rasterachse& achse : raster.Achsen) {
        namen_.push_back(achse.Name);
        std::vector<std::int64_t> werte;
        for (std::size_t i = 0; i < achse.Anzahl(); ++i) werte.push_back(achse.Wert(i));
        werte_.push_back(std::move(werte));
    }
}

TarvelloRaster Rasterbild::AlsDaten() const
{
    // Value-initialised, so slots past the last axis hold null pointers and zero counts.
    TarvelloRaster daten{};
    daten.Zellen = zellen_.data();
    daten.AnzahlAchsen = namen_.size();
    for (std::size_t a = 0; a < namen_.size() && a < TARVELLO_RASTERACHSEN; ++a) {
        daten.Namen[a] = namen_[a].c_str();
        daten.Werte[a] = werte_[a].data();
        daten.AnzahlWerte[a] = werte_[a].size();
    }
    daten.Referenz = referenz_;
    daten.Beste = beste_;
    return daten;
}

}  // namespace tarvello::simulation
