#pragma once

#include <QString>
#include <vector>

namespace tarvello::zeichnung {

// An axis: its range, widened to whole steps of 1, 2 or 5 times a power of
// ten, and the ticks at those steps.
struct Skala {
    double Von = 0;
    double Bis = 1;
    std::vector<double> Teilstriche;

    // At most about `hoechstens` ticks over [von, bis]; steps below
    // `kleinsterSchritt` are not used (pieces and coups are whole).
    static Skala Runde(double von, double bis, int hoechstens, double kleinsterSchritt = 1);

    // Where `wert` lies between Von (0) and Bis (1).
    double Anteil(double wert) const { return (wert - Von) / (Bis - Von); }
};

// An axis number as the German reader writes it, rounded to a whole
// number: "1.000", "-12.500" (QLocale German).
QString Zahlbeschriftung(double wert);

}  // namespace tarvello::zeichnung
