#include "auswertung/rasterbefund.h"

#include "bericht/csvtext.h"
#include "bericht/diagrammtitel.h"
#include "rahmen/ausgabe.h"

namespace tarvello::auswertung {

Rasterbefund::Rasterbefund(Rastervorhaben vorhaben, simulation::Rasterergebnis raster)
    : vorhaben_(std::move(vorhaben)),
      raster_(std::move(raster)),
      ueberschrift_(bericht::Rasterueberschrift(raster_)),
      kopf_(bericht::Rasterkopf(raster_, vorhaben_.Lauf.SeedGezogen)),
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
    bericht::Csvtext csv;
    csv.Zeile({ueberschrift_});
    csv.Kopf(kopf_);
    csv.Tabelle("Zellen", zellen_);
    csv.Absaetze(hinweise_);
    csv.Tabelle(blickueberschrift_, blick_);
    csv.Absaetze(blickhinweise_);
    return QByteArray::fromStdString(csv.Text());
}

std::shared_ptr<const Rasterbefund> Rasterarbeit(Rastervorhaben vorhaben, Laufsteuerung& steuerung)
{
    simulation::Rasterergebnis raster =
        simulation::Rastern(vorhaben.Lauf.Auftrag, vorhaben.Achsen, Gesteuert(steuerung));
    return std::make_shared<const Rasterbefund>(std::move(vorhaben), std::move(raster));
}

QString Rasterbefund::Kennung() const { return QStringLiteral("Seed %1").arg(vorhaben_.Lauf.Auftrag.Seed); }

QString Rasterbefund::Dateistamm() const { return QStringLiteral("raster-seed-%1").arg(vorhaben_.Lauf.Auftrag.Seed); }

Protokollauftrag Rasterbefund::Protokoll() const
{
    // The figures are all here: the line needs no second run, so the
    // result is kept alive by a copy of the map for the log's thread.
    auto raster = std::make_shared<const simulation::Rasterergebnis>(raster_);
    return {QStringLiteral("Raster mit Seed %1").arg(vorhaben_.Lauf.Auftrag.Seed), 1,
            [raster](rahmen::Ausgabe& ausgabe, Laufsteuerung& steuerung) {
                bericht::RasterAlsJson(ausgabe, *raster);
                steuerung.Stand = 1;
            }};
}

}  // namespace tarvello::auswertung
