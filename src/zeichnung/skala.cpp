/*
 * Turns a value range into an axis with round ticks and writes axis numbers in German notation.
 */
#include "zeichnung/skala.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace tarvello::zeichnung {
namespace {

// The smallest step of 1, 2 or 5 times a power of ten that is at least `roh`.
double RunderSchritt(double roh)
{
    const double zehnerpotenz = std::pow(10.0, std::floor(std::log10(roh)));
    // The tolerance keeps a rounding error in the quotient from pushing an exact fit to the next
    // larger step.
    for (const double faktor : {1.0, 2.0, 5.0, 10.0})
        if (faktor * zehnerpotenz >= roh * (1 - 1e-9)) return faktor * zehnerpotenz;
    return 10 * zehnerpotenz;
}

}  // namespace

Skala Skala::Runde(double von, double bis, int hoechstens, double kleinsterSchritt)
{
    if (!(bis > von)) {
        von -= kleinsterSchritt;
        bis += kleinsterSchritt;
    }
    // From -130 to 870 with at most 6 steps: 1000 / 6 is about 167, so the step is 200, the axis
    // runs from -200 to 1000 and gets seven ticks.
    const double schritt = std::max(kleinsterSchritt, RunderSchritt((bis - von) / std::max(1, hoechstens)));
    Skala skala;
    skala.Von = std::floor(von / schritt) * schritt;
    skala.Bis = std::ceil(bis / schritt) * schritt;
    const auto anzahl = static_cast<long long>(std::llround((skala.Bis - skala.Von) / schritt));
    for (long long i = 0; i <= anzahl; ++i) skala.Teilstriche.push_back(skala.Von + static_cast<double>(i) * schritt);
    return skala;
}

QString Zahlbeschriftung(double wert)
{
    static const QLocale deutsch(QLocale::German, QLocale::Germany);
    return deutsch.toString(static_cast<qlonglong>(std::llround(wert)));
}

}  // namespace tarvello::zeichnung
