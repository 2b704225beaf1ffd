/*
 * Draws a map of settings: with one axis as expected and measured lines with error bands, with two
 * as a heat map of the expected results. The line form takes its axes from Diagrammrahmen, which
 * must be laid out before values are turned into pixels. The heat map uses only the frame's title,
 * legend, fonts and upper edge, and works out its own grid from the space left. Its cells and the
 * colour scale beside them both take their colours from Waermefarbe, so the two can be compared.
 */
#include "zeichnung/rasterdiagramm.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvello::zeichnung {
namespace {

// The two-sided 95 % quantile of the normal distribution.
constexpr double Z95 = 1.959963984540054;
// Alpha out of 255, about 19 % opaque, so that the grid and the other band show through where they
// overlap.
constexpr int Bandtransparenz = 48;

const QColor Gemessenfarbe(31, 78, 156);
const QColor Markenfarbe(20, 20, 20);

// A figure with one decimal, as the German reader writes it.
QString Zahl(double wert)
{
    return QLocale(QLocale::German).toString(wert, 'f', 1);
}

// A null name gives an empty title.
QString Achsenname(const TarvelloRaster& r, std::size_t achse)
{
    return QString::fromUtf8(r.Namen[achse] ? r.Namen[achse] : "");
}

double Wert(const TarvelloRasterzelle& zelle, bool gemessen)
{
    return gemessen ? zelle.Gemessen : zelle.Erwartet;
}

// A missing error (NaN) counts as 0, so the band shrinks to the value itself there and no NaN
// reaches the axis range or the path.
double Fehler(const TarvelloRasterzelle& zelle, bool gemessen)
{
    const double fehler = gemessen ? zelle.GemessenFehler : zelle.ErwartetFehler;
    return std::isfinite(fehler) ? fehler : 0;
}

// Light text on a dark cell, dark text on a light one.
QColor Schriftfarbe(const QColor& grund)
{
    // Weighted brightness from 0 to 1, green counting most. The scale's dark red (165, 0, 38)
    // gives about 0.21 and its green end about 0.26, both with white text; the pale yellow middle
    // gives about 0.97 and dark text.
    const double hell = 0.299 * grund.redF() + 0.587 * grund.greenF() + 0.114 * grund.blueF();
    return hell < 0.5 ? QColor(Qt::white) : Textfarbe;
}

// The largest pixel size from `groesse` down to 7 at which every text fits
// `breite` in `schrift`; 0 when none does.
int Passend(QFont schrift, int groesse, const std::vector<QString>& texte, double breite)
{
    // The 4 extra pixels keep a figure off the cell's edges. Starting below 7 skips the loop and
    // also returns 0.
    for (int pixel = groesse; pixel >= 7; --pixel) {
        schrift.setPixelSize(pixel);
        const QFontMetricsF masse(schrift);
        bool passt = true;
        for (const QString& text : texte) passt = passt && masse.horizontalAdvance(text) + 4 <= breite;
        if (passt) return pixel;
    }
    return 0;
}

}  // namespace

// Two straight colour ramps that meet in pale yellow: red to yellow for the lower half, yellow to
// green for the upper. A share of 0.25 lies halfway along the first, about (210, 128, 115). Shares
// outside 0 to 1 are clamped, and one that is not finite takes the middle colour.
QColor Waermefarbe(double anteil)
{
    const double a = std::clamp(std::isfinite(anteil) ? anteil : 0.5, 0.0, 1.0);
    const QColor tief(165, 0, 38), mitte(255, 255, 191), hoch(0, 104, 55);
    const QColor& von = a < 0.5 ? tief : mitte;
    const QColor& bis = a < 0.5 ? mitte : hoch;
    const double t = a < 0.5 ? a * 2 : (a - 0.5) * 2;
    return QColor::fromRgbF(static_cast<float>(von.redF() + (bis.redF() - von.redF()) * t),
                            static_cast<float>(von.greenF() + (bis.greenF() - von.greenF()) * t),
                            static_cast<float>(von.blueF() + (bis.blueF() - von.blueF()) * t));
}

// The map is held by reference, so it and the arrays it points to must outlive this object.
Rasterdiagramm::Rasterdiagramm(const TarvelloRaster& raster, QString titel) : raster_(raster), titel_(std::move(titel)) {}

// Any number of axes other than 2 is drawn as lines, which read only the first axis.
void Rasterdiagramm::Zeichnen(QPainter& maler, const QSize& groesse) const
{
    if (raster_.AnzahlAchsen == 2) Waermebild(maler, groesse); else Linien(maler, groesse);
}

void Rasterdiagramm::Linien(QPainter& maler, const QSize& groesse) const
{
    const std::vector<Legendenposten> legende = {
        {"Gemessenes Ergebnis je Sitzung", Gemessenfarbe, Legendensymbol::Linie},
        {"Erwartetes Ergebnis aus dem Einsatz", Erwartungsfarbe, Legendensymbol::Linie},
        {"hell: 95-%-Band", QColor(190, 190, 190), Legendensymbol::Flaeche},
        {"Referenz", Anfangsfarbe, Legendensymbol::Gestrichelt},
        {"beste Zelle (erwartet)", Markenfarbe, Legendensymbol::Marke}};
    Diagrammrahmen rahmen(groesse, titel_, legende);
    // With one axis the cell index is also the index of the value, so Zellen[i] belongs to
    // Werte[0][i].
    const std::size_t n = raster_.AnzahlWerte[0];
    double tief = 0, hoch = 0;
    for (std::size_t i = 0; i < n; ++i)
        for (const bool gemessen : {false, true}) {
            const TarvelloRasterzelle& z = raster_.Zellen[i];
            const double unten = Wert(z, gemessen) - Z95 * Fehler(z, gemessen);
            const double oben = Wert(z, gemessen) + Z95 * Fehler(z, gemessen);
            // The first bound replaces the initial 0, so the axis need not include zero. This
            // relies on the expected value coming first in the inner loop. A first cell of -3 with
            // error 0.5 starts the range at about -3.98 to -2.02.
            tief = i == 0 && !gemessen ? unten : std::min(tief, unten);
            hoch = i == 0 && !gemessen ? oben : std::max(hoch, oben);
        }
    // Reads the first and last value directly, so the axis must hold at least one; their ascending
    // order makes the difference the span.
    const int64_t erster = raster_.Werte[0][0], letzter = raster_.Werte[0][n - 1];
    rahmen.AchsentitelSetzen(Achsenname(raster_, 0), {QString::fromUtf8("Ergebnis je Sitzung (Stück)"),
                                                      "Ergebnis je Sitzung", "Ergebnis"});
    // The frame's coup axis serves for the setting: the span stands for the coups and the first
    // value for the coups before it. With values from 10 to 50, the value 30 lands at (30 - 10) /
    // 40, the middle of the plot. A single value has span 0, which Einteilen raises to 1, so it
    // sits at the left edge.
    rahmen.Einteilen(tief, hoch, letzter - erster, 0, erster);
    rahmen.HintergrundUndTitel(maler);
    rahmen.Legende(maler);
    rahmen.Achsen(maler, Rahmenlage::UeberDenKurven);
    // Both bands under both lines: a band drawn over a line would tint it.
    Band(maler, rahmen, false, Erwartungsfarbe);
    Band(maler, rahmen, true, Gemessenfarbe);
    Linie(maler, rahmen, false, Erwartungsfarbe);
    Linie(maler, rahmen, true, Gemessenfarbe);
    maler.save();
    maler.setPen(QPen(Anfangsfarbe, 1.5, Qt::DashLine));
    const double xReferenz = rahmen.Xpos(static_cast<double>(raster_.Werte[0][raster_.Referenz]));
    maler.drawLine(QPointF(xReferenz, rahmen.Flaeche().top()), QPointF(xReferenz, rahmen.Flaeche().bottom()));
    // The ring sits on the expected line, since the best cell is chosen by its expected result.
    const TarvelloRasterzelle& beste = raster_.Zellen[raster_.Beste];
    const QPointF punkt(rahmen.Xpos(static_cast<double>(raster_.Werte[0][raster_.Beste])), rahmen.Ypos(beste.Erwartet));
    maler.setPen(QPen(Markenfarbe, 2));
    maler.setBrush(Qt::NoBrush);
    maler.drawEllipse(punkt, rahmen.Grund() * 0.6, rahmen.Grund() * 0.6);
    // Drawn last, so that neither the bands nor the reference line cover the frame.
    rahmen.Rahmen(maler);
    maler.restore();
}

// The band of value ± 1.96 standard errors, lightly.
void Rasterdiagramm::Band(QPainter& maler, const Diagrammrahmen& rahmen, bool gemessen, const QColor& farbe) const
{
    // The outline runs along the upper bounds from left to right and back along the lower ones,
    // then closes into one fillable shape. Both ways use the same x for a cell, so a cell without
    // an error pinches the band to a point.
    const std::size_t n = raster_.AnzahlWerte[0];
    const auto x = [&](std::size_t i) { return rahmen.Xpos(static_cast<double>(raster_.Werte[0][i])); };
    QPainterPath band;
    for (std::size_t i = 0; i < n; ++i) {
        const TarvelloRasterzelle& z = raster_.Zellen[i];
        const QPointF oben(x(i), rahmen.Ypos(Wert(z, gemessen) + Z95 * Fehler(z, gemessen)));
        if (i == 0) band.moveTo(oben); else band.lineTo(oben);
    }
    for (std::size_t i = n; i-- > 0;) {
        const TarvelloRasterzelle& z = raster_.Zellen[i];
        band.lineTo(x(i), rahmen.Ypos(Wert(z, gemessen) - Z95 * Fehler(z, gemessen)));
    }
    band.closeSubpath();
    QColor hell = farbe;
    hell.setAlpha(Bandtransparenz);
    maler.save();
    maler.setClipRect(rahmen.Flaeche().adjusted(-1, -1, 1, 1));
    maler.setPen(Qt::NoPen);
    maler.setBrush(hell);
    maler.drawPath(band);
    maler.restore();
}

// The value as a line with a dot at each cell.
void Rasterdiagramm::Linie(QPainter& maler, const Diagrammrahmen& rahmen, bool gemessen, const QColor& farbe) const
{
    const std::size_t n = raster_.AnzahlWerte[0];
    const auto x = [&](std::size_t i) { return rahmen.Xpos(static_cast<double>(raster_.Werte[0][i])); };
    QPainterPath linie;
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF mitte(x(i), rahmen.Ypos(Wert(raster_.Zellen[i], gemessen)));
        if (i == 0) linie.moveTo(mitte); else linie.lineTo(mitte);
    }
    maler.save();
    maler.setClipRect(rahmen.Flaeche().adjusted(-1, -1, 1, 1));
    // No brush while the path is drawn, or the area under the line would be filled; the dots then
    // need it set.
    maler.setBrush(Qt::NoBrush);
    QPen stift(farbe, 2);
    stift.setJoinStyle(Qt::RoundJoin);
    maler.setPen(stift);
    maler.drawPath(linie);
    maler.setBrush(farbe);
    // The line's pen is still set, so its 2-pixel outline widens each dot from radius 2.5 to about
    // 3.5.
    for (std::size_t i = 0; i < n; ++i)
        maler.drawEllipse(QPointF(x(i), rahmen.Ypos(Wert(raster_.Zellen[i], gemessen))), 2.5, 2.5);
    maler.restore();
}

// Rows are the first axis's values from the bottom up, columns the
// second's from left to right; the colour is the expected result, the
// figure that tells the cells apart with the smaller error.
void Rasterdiagramm::Waermebild(QPainter& maler, const QSize& groesse) const
{
    const std::vector<Legendenposten> legende = {
        {"Zahl: erwartetes Ergebnis aus dem Einsatz je Sitzung (darunter gemessen, wo Platz ist)",
         QColor(190, 190, 190), Legendensymbol::Flaeche},
        {"Referenz", Markenfarbe, Legendensymbol::Gestrichelt},
        {"beste Zelle (erwartet)", Markenfarbe, Legendensymbol::Linie}};
    Diagrammrahmen rahmen(groesse, titel_, legende);
    // A dummy range: the layout is needed only for the plot's top edge below the legend. The
    // frame's axes are not drawn here, and its Xpos and Ypos mean nothing for the cells.
    rahmen.Einteilen(0, 1, 1, 0);
    rahmen.HintergrundUndTitel(maler);
    rahmen.Legende(maler);
    maler.setFont(rahmen.Schrift());
    const QFontMetricsF masse(rahmen.Schrift());
    const double grund = rahmen.Grund(), zeile = rahmen.Zeilenhoehe();
    const std::size_t zeilen = raster_.AnzahlWerte[0], spalten = raster_.AnzahlWerte[1];

    double zahlbreite = 0;
    for (std::size_t i = 0; i < zeilen; ++i)
        zahlbreite = std::max(zahlbreite, masse.horizontalAdvance(QLocale(QLocale::German).toString(
                                              static_cast<qlonglong>(raster_.Werte[0][i]))));
    // Seeded from the first cell, so the map must have at least one row and one column; the
    // divisions for w and h need this too.
    double tief = raster_.Zellen[0].Erwartet, hoch = tief;
    for (std::size_t z = 0; z < zeilen * spalten; ++z) {
        tief = std::min(tief, raster_.Zellen[z].Erwartet);
        hoch = std::max(hoch, raster_.Zellen[z].Erwartet);
    }
    // The colour bar, a gap and the wider of the two end figures; Farbskala draws the bar with the
    // same width of 1.5 text sizes.
    const double skalabreite = grund * 1.5 + 8 + std::max(masse.horizontalAdvance(Zahl(tief)), masse.horizontalAdvance(Zahl(hoch)));
    // From the left: margin, the turned axis title, a gap, the row numbers, a gap. Below the cells
    // two text lines stay free, for the column numbers and the axis title. The width is left at 0
    // because it depends on this left edge and follows next.
    const QRectF feld(grund + zeile + 6 + zahlbreite + 8, rahmen.Flaeche().top(),
                      0, groesse.height() - rahmen.Flaeche().top() - grund - 2 * zeile - 8);
    // Takes off the right margin, the colour scale and the gap of two text sizes before it, the
    // same gap that the call of Farbskala adds again.
    const double breite = groesse.width() - feld.left() - grund - skalabreite - grund * 2;
    const QRectF gitter(feld.left(), feld.top(), breite, feld.height());
    const double w = gitter.width() / static_cast<double>(spalten), h = gitter.height() / static_cast<double>(zeilen);

    // The cells' figures, at one size for all that fits the narrowest.
    std::vector<QString> texte;
    for (std::size_t z = 0; z < zeilen * spalten; ++z) {
        texte.push_back(Zahl(raster_.Zellen[z].Erwartet));
        texte.push_back(Zahl(raster_.Zellen[z].Gemessen));
    }
    QFont zellschrift = rahmen.Schrift();
    // Cell figures may grow to 1.3 times the text size: a picture 720 pixels high has text size
    // 15, so the search starts at 19.
    const int pixel = Passend(zellschrift, static_cast<int>(grund * 1.3), texte, w);
    if (pixel > 0) zellschrift.setPixelSize(pixel);
    const double zellzeile = QFontMetricsF(zellschrift).height();
    // The measured figure appears only if two lines and 2 spare pixels fit the cell's height;
    // otherwise the expected one stands alone.
    const bool zweiZahlen = pixel > 0 && 2 * zellzeile + 2 <= h;

    // Row 0 lies at the bottom although y grows downwards: with the grid's bottom at 500 and h 40,
    // row 0 begins at y 460 and row 2 at 380.
    const auto zelle = [&](std::size_t i, std::size_t j) {
        return QRectF(gitter.left() + static_cast<double>(j) * w, gitter.bottom() - static_cast<double>(i + 1) * h, w, h);
    };
    maler.save();
    maler.setFont(zellschrift);
    for (std::size_t i = 0; i < zeilen; ++i)
        for (std::size_t j = 0; j < spalten; ++j) {
            const TarvelloRasterzelle& z = raster_.Zellen[i * spalten + j];
            // The share of the range: with results from -4 to 0, a cell at -3 gets 0.25. If all
            // results are equal, the middle colour avoids dividing 0 by 0.
            const QColor farbe = Waermefarbe(hoch > tief ? (z.Erwartet - tief) / (hoch - tief) : 0.5);
            const QRectF r = zelle(i, j);
            maler.fillRect(r, farbe);
            // Not even 7 pixels fit the width, so the cell shows its colour alone.
            if (pixel == 0) continue;
            maler.setPen(Schriftfarbe(farbe));
            if (zweiZahlen) {
                maler.drawText(QRectF(r.left(), r.center().y() - zellzeile, r.width(), zellzeile), Qt::AlignCenter,
                               Zahl(z.Erwartet));
                maler.drawText(QRectF(r.left(), r.center().y(), r.width(), zellzeile), Qt::AlignCenter, Zahl(z.Gemessen));
            } else {
                maler.drawText(r, Qt::AlignCenter, Zahl(z.Erwartet));
            }
        }
    // Splits a cell index into row and column: with 5 columns, index 13 is row 2, column 3. The
    // inset of 1.5 exceeds half the pen's width of 2.5, so the outline stays inside its own cell.
    const auto rahmenUm = [&](std::size_t index, Qt::PenStyle art) {
        maler.setPen(QPen(Markenfarbe, 2.5, art));
        maler.setBrush(Qt::NoBrush);
        maler.drawRect(zelle(index / spalten, index % spalten).adjusted(1.5, 1.5, -1.5, -1.5));
    };
    rahmenUm(raster_.Beste, Qt::SolidLine);
    rahmenUm(raster_.Referenz, Qt::DashLine);
    // Also brings back the frame's font set before the save. The axis numbers below were measured
    // in that font, and Farbskala takes its own from the painter.
    maler.restore();

    // The axes: values beside and below the cells, some skipped where they would crowd.
    maler.setPen(Textfarbe);
    // Labels every n-th row so that the lines do not overlap: a text line of 18 pixels over rows
    // of 7 gives a step of 3, hence rows 0, 3, 6. The step is at least 1, or the loop would not
    // advance.
    const std::size_t zeilenschritt = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(zeile / h)));
    for (std::size_t i = 0; i < zeilen; i += zeilenschritt) {
        const QRectF r = zelle(i, 0);
        maler.drawText(QRectF(r.left() - zahlbreite - 8, r.center().y() - zeile / 2, zahlbreite + 4, zeile),
                       Qt::AlignRight | Qt::AlignVCenter,
                       QLocale(QLocale::German).toString(static_cast<qlonglong>(raster_.Werte[0][i])));
    }
    double spaltenzahl = 0;
    for (std::size_t j = 0; j < spalten; ++j)
        spaltenzahl = std::max(spaltenzahl, masse.horizontalAdvance(QLocale(QLocale::German).toString(
                                                static_cast<qlonglong>(raster_.Werte[1][j]))));
    // The same for the columns, with 8 pixels between numbers: a widest number of 30 over columns
    // of 12 gives 38 / 12, rounded up to 4.
    const std::size_t spaltenschritt = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil((spaltenzahl + 8) / w)));
    for (std::size_t j = 0; j < spalten; j += spaltenschritt) {
        const QRectF r = zelle(0, j);
        // Twice the widest number, so a label may reach beyond a narrow column without being cut.
        maler.drawText(QRectF(r.center().x() - spaltenzahl, gitter.bottom() + 4, 2 * spaltenzahl, zeile), Qt::AlignCenter,
                       QLocale(QLocale::German).toString(static_cast<qlonglong>(raster_.Werte[1][j])));
    }
    maler.drawText(QRectF(gitter.left(), gitter.bottom() + 4 + zeile, gitter.width(), zeile), Qt::AlignCenter,
                   Achsenname(raster_, 1));
    maler.save();
    // After the turn, the local x axis runs up the picture from the grid's middle, so a rectangle
    // from minus to plus half the height spans the whole grid. The restore is needed before the
    // colour scale, which would otherwise be turned as well.
    maler.translate(grund, gitter.center().y());
    maler.rotate(-90);
    maler.drawText(QRectF(-gitter.height() / 2, 0, gitter.height(), zeile), Qt::AlignHCenter | Qt::AlignTop,
                   Achsenname(raster_, 0));
    maler.restore();
    Farbskala(maler, QRectF(gitter.right() + grund * 2, gitter.top(), grund * 1.5, gitter.height()), tief, hoch, grund);
}

// The colours from the lowest expected result at the bottom to the highest
// at the top, with both ends and the middle written beside.
void Rasterdiagramm::Farbskala(QPainter& maler, const QRectF& feld, double tief, double hoch, double grund) const
{
    // In bands rather than a gradient: the same in PNG and SVG, and no band
    // takes a cell's colour by chance of rounding at the ends or the middle.
    constexpr int Stufen = 64;
    // Each edge is computed from the index rather than added up, so one band's top is exactly the
    // next one's bottom. The colour is taken at the band's middle: the first has share 0.5 / 64,
    // the last 63.5 / 64.
    for (int stufe = 0; stufe < Stufen; ++stufe) {
        const double unten = feld.bottom() - feld.height() * stufe / Stufen;
        const double oben = feld.bottom() - feld.height() * (stufe + 1) / Stufen;
        maler.fillRect(QRectF(feld.left(), oben, feld.width(), unten - oben), Waermefarbe((stufe + 0.5) / Stufen));
    }
    maler.setPen(QPen(Rahmenfarbe, 1));
    maler.setBrush(Qt::NoBrush);
    maler.drawRect(feld);
    maler.setPen(Textfarbe);
    // Measures with the font the painter carries, so the caller must have set the chart's text
    // font.
    const QFontMetricsF masse(maler.font());
    const double zeile = masse.height();
    const double werte[] = {tief, (tief + hoch) / 2, hoch};
    // Paired with the values by index; y grows downwards, so the lowest result belongs to the
    // bottom edge. Each figure is centred on its height, and the outer two reach half a line
    // beyond the bar.
    const double orte[] = {feld.bottom(), feld.center().y(), feld.top()};
    for (int k = 0; k < 3; ++k)
        maler.drawText(QRectF(feld.right() + 4, orte[k] - zeile / 2, grund * 6, zeile), Qt::AlignLeft | Qt::AlignVCenter,
                       Zahl(werte[k]));
}

}  // namespace tarvello::zeichnung
