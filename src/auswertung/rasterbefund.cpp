/*
 * Holds a finished map together with everything that is shown or saved of it. The tables, headings
 * and paragraphs are made once, in the constructor, so the page and the CSV file draw on the same
 * texts. Rechnen plays the map before such an object exists; Protokoll later writes the stored
 * result as JSON without playing again.
 */
#include "auswertung/rasterbefund.h"

#include "auswertung/csvtext.h"
#include "bericht/diagrammtitel.h"
#include "rahmen/ausgabe.h"

namespace tarvello::auswertung {

// Members are set up in the order of their declaration, not of this list: raster_ has to be
// declared first, because the others read it and the parameter has been moved from, and bild_
// before daten_, which is made from it.
Rasterbefund::Rasterbefund(Rastervorhaben vorhaben, simulation::Rasterergebnis raster)
    : Seedbefund(std::move(vorhaben), QStringLiteral("Raster")),
      raster_(std::move(raster)),
      ueberschrift_(bericht::Rasterueberschrift(raster_)),
      kopf_(bericht::Rasterkopf(raster_, vorhaben_.SeedGezogen)),
      zellen_(bericht::Zellentabelle(raster_)),
      blick_(bericht::Blicktabelle(raster_)),
      blickueberschrift_(bericht::Blickueberschrift(raster_)),
      hinweise_(bericht::Rasterhinweise(raster_)),
      blickhinweise_(bericht::Blickhinweise(raster_)),
      bild_(raster_),
      daten_(bild_.AlsDaten()),
      titel_(QString::fromStdString(bericht::Rastertitel(raster_)))
{
}

QByteArray Rasterbefund::AlsCsv() const
{
    Csvtext csv;
    csv.Zeile({ueberschrift_});
    for (const auto& [name, wert] : kopf_) csv.Zeile({name, wert});
    csv.Leerzeile();
    csv.Tabelle("Zellen", zellen_);
    csv.Absaetze(hinweise_);
    csv.Tabelle(blickueberschrift_, blick_);
    csv.Absaetze(blickhinweise_);
    return csv.Text();
}

simulation::Rasterergebnis Rasterbefund::Rechnen(const Rastervorhaben& vorhaben, const simulation::Laufziele& ziele)
{
    return simulation::Rastern(vorhaben.Auftrag, vorhaben.Achsen, ziele);
}

Protokollauftrag Rasterbefund::Protokoll() const
{
    // The figures are all here: the line needs no second run, so the
    // result is kept alive by a copy of the map for the log's thread.
    auto raster = std::make_shared<const simulation::Rasterergebnis>(raster_);
    return {Protokollname(), 1,
            [raster](rahmen::Ausgabe& ausgabe, Laufsteuerung& steuerung) {
                bericht::RasterAlsJson(ausgabe, *raster);
                // The whole map counts as one step, so the progress goes from 0 straight to its
                // end, and only once the line has been handed to the output.
                steuerung.Stand = 1;
            }};
}

}  // namespace tarvello::auswertung
