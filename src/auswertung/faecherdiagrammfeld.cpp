/*
 * Turns a mouse position over the fan chart into one line of German text. Ablesung maps the pixel
 * column onto the simulated coups, picks the drawn column nearest to that coup and formats its
 * five percentiles and the expected value with Wert.
 */
#include "auswertung/faecherdiagrammfeld.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace tarvello::auswertung {
namespace {

QString Wert(double wert, int stellen) { return QLocale(QLocale::German).toString(wert, 'f', stellen); }

}  // namespace

// The column of the fan nearest the coup under the mouse: what the chart
// drew there.
QString Faecherdiagrammfeld::Ablesung(int x) const
{
    // The title is tested first, so befund_ is dereferenced only when there is a title.
    if (Titel().isEmpty() || befund_->Faecher().AnzahlSpalten == 0) return {};
    const TarvelloFaecher& faecher = befund_->Faecher();
    const QRectF f = Flaeche();
    if (x < f.left() || x > f.right()) return {};
    // Linear mapping of the plot area onto 0 to Coups: with left 50, width 400 and 1000 coups, x =
    // 250 gives coup 500.
    const double coup = (x - f.left()) / f.width() * static_cast<double>(faecher.Coups);
    const TarvelloFaecherspalte* ende = faecher.Spalten + faecher.AnzahlSpalten;
    // The binary search needs the columns sorted by ascending Coup; it yields the first column at
    // or after the coup, or ende.
    const TarvelloFaecherspalte* s = std::lower_bound(
        faecher.Spalten, ende, coup,
        [](const TarvelloFaecherspalte& spalte, double c) { return static_cast<double>(spalte.Coup) < c; });
    // The nearer of the two columns around the coup.
    const auto abstand = [coup](const TarvelloFaecherspalte& spalte) {
        return std::abs(static_cast<double>(spalte.Coup) - coup);
    };
    // For coup 480 between columns 400 and 600 the distances are 80 and 120, so the left one wins;
    // a tie stays with the right one. Past the last column, s == ende must step back before it is
    // read.
    const bool linkeNaeher = s != faecher.Spalten && (s == ende || abstand(s[-1]) < abstand(*s));
    if (linkeNaeher) --s;
    const QLocale deutsch(QLocale::German);
    return QStringLiteral("Coup %1: 5 %: %2, 25 %: %3, Median %4, 75 %: %5, 95 %: %6, Erwartung der Bank %7")
        .arg(deutsch.toString(static_cast<qlonglong>(s->Coup)), Wert(s->Perzentile[0], 0), Wert(s->Perzentile[1], 0),
             Wert(s->Perzentile[2], 0), Wert(s->Perzentile[3], 0), Wert(s->Perzentile[4], 0), Wert(s->Erwartung, 1));
}

}  // namespace tarvello::auswertung
