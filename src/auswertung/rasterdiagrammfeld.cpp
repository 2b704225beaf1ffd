/*
 * Gives the general result chart what is particular to a map: its name and the text for an empty
 * chart.
 */
#include "auswertung/rasterdiagrammfeld.h"

namespace tarvello::auswertung {

Rasterdiagrammfeld::Rasterdiagrammfeld(QWidget* eltern)
    : Ergebnisdiagramm(QStringLiteral("Rasterdiagramm"),
                       QStringLiteral("Noch kein Raster.\n„Starten“ spielt jede Zelle auf denselben Zufallszahlen."),
                       eltern)
{
}

}  // namespace tarvello::auswertung
