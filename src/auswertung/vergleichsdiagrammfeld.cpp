/*
 * Sets up the base Ergebnisdiagramm for comparisons with a name and a text for the time before the
 * first one.
 */
#include "auswertung/vergleichsdiagrammfeld.h"

namespace tarvello::auswertung {

Vergleichsdiagrammfeld::Vergleichsdiagrammfeld(QWidget* eltern)
    : Ergebnisdiagramm(QStringLiteral("Vergleichsdiagramm"),
                       QStringLiteral("Noch kein Vergleich.\n„Starten“ spielt die Varianten auf denselben Zufallszahlen."),
                       eltern)
{
}

}  // namespace tarvello::auswertung
