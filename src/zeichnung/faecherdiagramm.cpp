/*
 * Draws the percentile fan of many sessions as two filled bands with lines over them. Both public
 * methods build a fresh Diagrammrahmen and pass it through Einteilen, which fixes the axes; only
 * then do Xpos and Ypos turn coups and balances into pixels. Drawing runs from back to front:
 * background, legend, grid, bands, lines and last the frame. Between calls nothing is kept but the
 * reference to the data and the title.
 */
#include "zeichnung/faecherdiagramm.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace tarvello::zeichnung {
namespace {

const QColor Aussenband(199, 215, 238);
const QColor Innenband(140, 172, 222);
const QColor Medianfarbe(31, 78, 156);

// Positions in TarvelloFaecherspalte.Perzentile.
constexpr int P5 = 0, P25 = 1, P50 = 2, P75 = 3, P95 = 4;

std::vector<Legendenposten> AlleLegendenposten()
{
    return {
        {"5 bis 95 % der Sitzungen", Aussenband, Legendensymbol::Flaeche},
        {"25 bis 75 %", Innenband, Legendensymbol::Flaeche},
        {"Median", Medianfarbe, Legendensymbol::Linie},
        {ErwartungText, Erwartungsfarbe, Legendensymbol::Gestrichelt},
        {AnfangssaldoText, Anfangsfarbe, Legendensymbol::Linie},
    };
}

}  // namespace

// Only a reference to the fan is kept, so the structure and the columns it points to must outlive
// this object.
Faecherdiagramm::Faecherdiagramm(const TarvelloFaecher& faecher, QString titel)
    : faecher_(faecher), titel_(std::move(titel))
{
}

// The frame goes over the bands, which would otherwise cover it (see Linien).
void Faecherdiagramm::Zeichnen(QPainter& maler, const QSize& groesse) const
{
    Diagrammrahmen rahmen(groesse, titel_, AlleLegendenposten());
    Einteilen(rahmen);
    rahmen.HintergrundUndTitel(maler);
    rahmen.Legende(maler);
    rahmen.Achsen(maler, Rahmenlage::UeberDenKurven);
    Baender(maler, rahmen);
    Linien(maler, rahmen);
}

// Repeats the layout of Zeichnen with the same title and legend, because the legend's wrapped rows
// push the plot down. For the same size the rectangle therefore matches the drawn plot.
QRectF Faecherdiagramm::Flaeche(const QSize& groesse) const
{
    Diagrammrahmen rahmen(groesse, titel_, AlleLegendenposten());
    Einteilen(rahmen);
    return rahmen.Flaeche();
}

// The bands, the start balance and the expectation all lie in the balance
// axis.
void Faecherdiagramm::Einteilen(Diagrammrahmen& rahmen) const
{
    // Starting from the start balance gives a valid range even without columns. The outer
    // percentiles suffice, as the others lie between them: start 1000, P5 400, P95 1500 and
    // expectation 950 give 400 to 1500.
    double tief = static_cast<double>(faecher_.Anfangssaldo), hoch = tief;
    for (size_t i = 0; i < faecher_.AnzahlSpalten; ++i) {
        const TarvelloFaecherspalte& s = faecher_.Spalten[i];
        tief = std::min({tief, s.Perzentile[P5], s.Erwartung});
        hoch = std::max({hoch, s.Perzentile[P95], s.Erwartung});
    }
    rahmen.Einteilen(tief, hoch, faecher_.Coups, 0);
}

// A band between two percentiles: along the lower one, back along the upper.
void Faecherdiagramm::Baender(QPainter& maler, const Diagrammrahmen& rahmen) const
{
    if (faecher_.AnzahlSpalten == 0) return;
    maler.save();
    maler.setClipRect(rahmen.Flaeche());
    maler.setPen(Qt::NoPen);
    // The wide band comes first; the colours are opaque, so in the other order it would hide the
    // inner one.
    for (const auto& [unten, oben, farbe] : {std::tuple{P5, P95, Aussenband}, std::tuple{P25, P75, Innenband}}) {
        QPainterPath band;
        for (size_t i = 0; i < faecher_.AnzahlSpalten; ++i) {
            const TarvelloFaecherspalte& s = faecher_.Spalten[i];
            const QPointF punkt(rahmen.Xpos(static_cast<double>(s.Coup)), rahmen.Ypos(s.Perzentile[unten]));
            if (i == 0) band.moveTo(punkt); else band.lineTo(punkt);
        }
        // The index is unsigned, so the test comes before the decrement: with 3 columns the loop
        // visits 2, 1, 0 and stops.
        for (size_t i = faecher_.AnzahlSpalten; i-- > 0;) {
            const TarvelloFaecherspalte& s = faecher_.Spalten[i];
            band.lineTo(rahmen.Xpos(static_cast<double>(s.Coup)), rahmen.Ypos(s.Perzentile[oben]));
        }
        band.closeSubpath();
        maler.setBrush(farbe);
        maler.drawPath(band);
    }
    maler.restore();
}

void Faecherdiagramm::Linien(QPainter& maler, const Diagrammrahmen& rahmen) const
{
    maler.save();
    // One pixel wider than the plot, so that the frame and curves running along its edge keep
    // their full stroke width.
    maler.setClipRect(rahmen.Flaeche().adjusted(-1, -1, 1, 1));
    // A path is filled with the current brush even when it is open, so a brush left set would fill
    // the area under the curves.
    maler.setBrush(Qt::NoBrush);
    const double start = rahmen.Ypos(static_cast<double>(faecher_.Anfangssaldo));
    maler.setPen(QPen(Anfangsfarbe, 1.2));
    maler.drawLine(QPointF(rahmen.Flaeche().left(), start), QPointF(rahmen.Flaeche().right(), start));

    QPainterPath erwartung, median;
    for (size_t i = 0; i < faecher_.AnzahlSpalten; ++i) {
        const TarvelloFaecherspalte& s = faecher_.Spalten[i];
        const double x = rahmen.Xpos(static_cast<double>(s.Coup));
        if (i == 0) {
            erwartung.moveTo(x, rahmen.Ypos(s.Erwartung));
            median.moveTo(x, rahmen.Ypos(s.Perzentile[P50]));
        } else {
            erwartung.lineTo(x, rahmen.Ypos(s.Erwartung));
            median.lineTo(x, rahmen.Ypos(s.Perzentile[P50]));
        }
    }
    QPen linie(Medianfarbe, 2);
    linie.setJoinStyle(Qt::RoundJoin);
    maler.setPen(linie);
    maler.drawPath(median);
    QPen gestrichelt(Erwartungsfarbe, 1.6);
    gestrichelt.setStyle(Qt::DashLine);
    maler.setPen(gestrichelt);
    maler.drawPath(erwartung);

    rahmen.Rahmen(maler);
    maler.restore();
}

}  // namespace tarvello::zeichnung
