/*
 * Lays out and paints a fan of percentile bands with median, expectation and start balance.
 * Zeichnen does the measuring first, in a fixed order: the legend's rows give the plot's top, the
 * balance scale gives the tick labels, their width gives the plot's left edge, and the plot's
 * width gives the number of coup ticks. The finished Aufteilung then passes through the drawing
 * steps from back to front, so the opaque bands cover the grid and the lines cover the bands. The
 * series is read through a reference in every step that needs it.
 */
#include "diagramm/faecherdiagramm.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace tarvello::diagramm {
namespace {

const QColor Aussenband(199, 215, 238);
const QColor Innenband(140, 172, 222);
const QColor Medianfarbe(31, 78, 156);
const QColor Anfangsfarbe(110, 110, 110);
const QColor Erwartungsfarbe(178, 34, 34);
const QColor Gitterfarbe(228, 228, 228);
const QColor Rahmenfarbe(170, 170, 170);
const QColor Textfarbe(35, 35, 35);

// Positions in TarvelloFaecherspalte.Perzentile.
constexpr int P5 = 0, P25 = 1, P50 = 2, P75 = 3, P95 = 4;

enum class Symbol { Flaeche, Linie, Gestrichelt };

struct Legendenposten {
    QString Text;
    QColor Farbe;
    Symbol Art;
};

const std::vector<Legendenposten>& AlleLegendenposten()
{
    static const std::vector<Legendenposten> posten = {
        {"5 bis 95 % der Sitzungen", Aussenband, Symbol::Flaeche},
        {"25 bis 75 %", Innenband, Symbol::Flaeche},
        {"Median", Medianfarbe, Symbol::Linie},
        {"Erwartung der Bank (-1/37 je Stück)", Erwartungsfarbe, Symbol::Gestrichelt},
        {"Anfangssaldo", Anfangsfarbe, Symbol::Linie},
    };
    return posten;
}

constexpr double Symbolbreite = 22;

double Postenbreite(const QFontMetricsF& masse, const Legendenposten& posten)
{
    // Symbol, 6 pixels of gap, the text and 18 pixels up to the next entry: a text of 100 pixels
    // takes 22 + 6 + 100 + 18 = 146. The trailing 18 also count for the last entry of a row.
    return Symbolbreite + 6 + masse.horizontalAdvance(posten.Text) + 18;
}

// Rows the legend needs when its entries flow into `breite`.
int Legendenzeilen(const QFontMetricsF& masse, double breite)
{
    // Repeats the wrapping that Legende does while drawing; with different rules the rows would
    // outgrow the reserved height and run into the plot. In 400 pixels, entries of 200, 150 and
    // 100 give two rows, as 350 + 100 is too wide.
    int zeilen = 1;
    double x = 0;
    for (const Legendenposten& posten : AlleLegendenposten()) {
        const double w = Postenbreite(masse, posten);
        if (x > 0 && x + w > breite) {
            ++zeilen;
            x = 0;
        }
        x += w;
    }
    return zeilen;
}

}  // namespace

// Where everything goes, worked out from the picture's size and fonts.
struct Faecherdiagramm::Aufteilung {
    QFont Schrift, Titelschrift;
    double Rand = 12;
    QRectF Titel;
    QRectF Legende;
    QRectF Flaeche;  // the plot
    double XBeschriftung = 0;
    Skala X, Y;
    // At least 1 once Zeichnen has filled it, so Xpos does not divide by zero.
    double Coups = 1;

    double Xpos(double coup) const { return Flaeche.left() + coup / Coups * Flaeche.width(); }
    // Qt's y grows downwards, hence the subtraction: bottom 400, height 300 and a share of 0.25
    // give 325.
    double Ypos(double saldo) const { return Flaeche.bottom() - Y.Anteil(saldo) * Flaeche.height(); }
};

// Holds the fan by reference: it and its Spalten must outlive this object's last Zeichnen. The
// title is owned.
Faecherdiagramm::Faecherdiagramm(const TarvelloFaecher& faecher, QString titel)
    : faecher_(faecher), titel_(std::move(titel))
{
}

// The bands, the start balance and the expectation all lie in the range.
Skala Faecherdiagramm::SaldoSkala(int hoechstens) const
{
    // Starting from the start balance gives a valid range even without columns. As long as the
    // percentiles ascend, the outer two stand for the inner ones between them.
    double tief = static_cast<double>(faecher_.Anfangssaldo), hoch = tief;
    for (size_t i = 0; i < faecher_.AnzahlSpalten; ++i) {
        const TarvelloFaecherspalte& s = faecher_.Spalten[i];
        tief = std::min({tief, s.Perzentile[P5], s.Erwartung});
        hoch = std::max({hoch, s.Perzentile[P95], s.Erwartung});
    }
    // 4 % of air on both sides, at least 1, so that a flat series still has a height: 900 to 1100
    // becomes 892 to 1108, 1000 to 1000 becomes 999 to 1001.
    const double rand = std::max(1.0, (hoch - tief) * 0.04);
    return Skala::Runde(tief - rand, hoch + rand, hoechstens);
}

void Faecherdiagramm::Zeichnen(QPainter& maler, const QSize& groesse) const
{
    Aufteilung t;
    // The font size follows the picture's height within 10 to 18 pixels: 720 gives 15, 300 would
    // give 6 and is raised to 10.
    const double grund = std::clamp(std::round(groesse.height() / 48.0), 10.0, 18.0);
    t.Schrift.setFamilies({"DejaVu Sans", "Liberation Sans"});
    t.Schrift.setPixelSize(static_cast<int>(grund));
    t.Titelschrift = t.Schrift;
    t.Titelschrift.setPixelSize(static_cast<int>(grund) + 4);
    t.Titelschrift.setBold(true);
    const QFontMetricsF masse(t.Schrift), titelmasse(t.Titelschrift);
    const double w = groesse.width(), h = groesse.height();
    t.Rand = grund;

    t.Titel = QRectF(t.Rand, t.Rand * 0.8, w - 2 * t.Rand, titelmasse.height());
    t.Legende = QRectF(t.Rand, t.Titel.bottom() + grund * 0.5, w - 2 * t.Rand,
                       Legendenzeilen(masse, w - 2 * t.Rand) * masse.height());
    const double oben = t.Legende.bottom() + grund;
    const double unten = h - t.Rand - 2 * (masse.height() + 4);
    t.Y = SaldoSkala(static_cast<int>((unten - oben) / 45));
    double labelbreite = 0;
    for (const double strich : t.Y.Teilstriche)
        labelbreite = std::max(labelbreite, masse.horizontalAdvance(DeutscheZahl(strich)));

    t.Coups = static_cast<double>(std::max<int64_t>(1, faecher_.Coups));
    const double xLabel = masse.horizontalAdvance(DeutscheZahl(t.Coups));
    const double links = t.Rand + masse.height() + 6 + labelbreite + 8;
    const double rechts = w - t.Rand - xLabel / 2;
    t.Flaeche = QRectF(links, oben, std::max(10.0, rechts - links), std::max(10.0, unten - oben));
    t.XBeschriftung = t.Flaeche.bottom() + 4;
    t.X = Skala::Runde(0, t.Coups, static_cast<int>(t.Flaeche.width() / (xLabel + 40)));
    // The axis ends exactly at the last coup. Ticks beyond it must go, because Achsen does not
    // clip and would draw them right of the plot: with 950 coups a tick at 1000 is dropped. The
    // half coup allows for rounding in the tick values.
    t.X.Von = 0;
    t.X.Bis = t.Coups;
    std::erase_if(t.X.Teilstriche, [&](double strich) { return strich > t.Coups + 0.5; });

    maler.fillRect(QRectF(0, 0, w, h), Qt::white);
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.setRenderHint(QPainter::TextAntialiasing, true);
    maler.setPen(Textfarbe);
    maler.setFont(t.Titelschrift);
    maler.drawText(t.Titel, Qt::AlignHCenter | Qt::AlignTop,
                   titelmasse.elidedText(titel_, Qt::ElideMiddle, t.Titel.width()));
    Legende(maler, t);
    Achsen(maler, t);
    Baender(maler, t);
    Linien(maler, t);
}

void Faecherdiagramm::Legende(QPainter& maler, const Aufteilung& t) const
{
    const QFontMetricsF masse(t.Schrift);
    maler.setFont(t.Schrift);
    double x = t.Legende.left();
    double y = t.Legende.top();
    for (const Legendenposten& posten : AlleLegendenposten()) {
        const double breite = Postenbreite(masse, posten);
        if (x > t.Legende.left() && x + breite > t.Legende.right()) {
            x = t.Legende.left();
            y += masse.height();
        }
        const double mitte = y + masse.height() / 2;
        if (posten.Art == Symbol::Flaeche) {
            maler.fillRect(QRectF(x, y + 3, Symbolbreite, masse.height() - 6), posten.Farbe);
        } else {
            QPen stift(posten.Farbe, 2);
            if (posten.Art == Symbol::Gestrichelt) stift.setStyle(Qt::DashLine);
            maler.setPen(stift);
            maler.drawLine(QPointF(x, mitte), QPointF(x + Symbolbreite, mitte));
        }
        maler.setPen(Textfarbe);
        maler.drawText(QRectF(x + Symbolbreite + 6, y, breite, masse.height()), Qt::AlignLeft | Qt::AlignVCenter,
                       posten.Text);
        x += breite;
    }
}

void Faecherdiagramm::Achsen(QPainter& maler, const Aufteilung& t) const
{
    const QFontMetricsF masse(t.Schrift);
    maler.setFont(t.Schrift);
    const QRectF& f = t.Flaeche;
    for (const double strich : t.Y.Teilstriche) {
        const double y = t.Ypos(strich);
        maler.setPen(QPen(Gitterfarbe, 1));
        maler.drawLine(QPointF(f.left(), y), QPointF(f.right(), y));
        maler.setPen(Textfarbe);
        maler.drawText(QRectF(0, y - masse.height() / 2, f.left() - 8, masse.height()),
                       Qt::AlignRight | Qt::AlignVCenter, DeutscheZahl(strich));
    }
    for (const double strich : t.X.Teilstriche) {
        const double x = t.Xpos(strich);
        maler.setPen(QPen(Gitterfarbe, 1));
        maler.drawLine(QPointF(x, f.top()), QPointF(x, f.bottom()));
        maler.setPen(Textfarbe);
        const QString text = DeutscheZahl(strich);
        const double breite = masse.horizontalAdvance(text) + 4;
        maler.drawText(QRectF(x - breite / 2, t.XBeschriftung, breite, masse.height()), Qt::AlignCenter, text);
    }
    maler.setPen(Textfarbe);
    maler.drawText(QRectF(f.left(), t.XBeschriftung + masse.height() + 4, f.width(), masse.height()),
                   Qt::AlignHCenter | Qt::AlignTop, "Coup");
    maler.save();
    // After the turn by -90 degrees the local x runs up the picture and the local y to the right,
    // so the rectangle is centred on the plot's height and begins at the margin. The save and
    // restore keep the turn from the later steps.
    maler.translate(t.Rand, f.center().y());
    maler.rotate(-90);
    maler.drawText(QRectF(-f.height() / 2, 0, f.height(), masse.height()), Qt::AlignHCenter | Qt::AlignTop,
                   "Saldo (Stück)");
    maler.restore();
}

// A band between two percentiles: along the lower one, back along the upper.
void Faecherdiagramm::Baender(QPainter& maler, const Aufteilung& t) const
{
    if (faecher_.AnzahlSpalten == 0) return;
    maler.save();
    maler.setClipRect(t.Flaeche);
    maler.setPen(Qt::NoPen);
    // The outer band comes first, since both are opaque and the inner one would vanish beneath it.
    for (const auto& [unten, oben, farbe] : {std::tuple{P5, P95, Aussenband}, std::tuple{P25, P75, Innenband}}) {
        QPainterPath band;
        for (size_t i = 0; i < faecher_.AnzahlSpalten; ++i) {
            const TarvelloFaecherspalte& s = faecher_.Spalten[i];
            const QPointF punkt(t.Xpos(static_cast<double>(s.Coup)), t.Ypos(s.Perzentile[unten]));
            if (i == 0) band.moveTo(punkt); else band.lineTo(punkt);
        }
        // i-- > 0 tests before it decrements, so three columns are visited as 2, 1, 0; a test i >=
        // 0 would hold for ever with an unsigned i. A single column gives an outline without
        // width.
        for (size_t i = faecher_.AnzahlSpalten; i-- > 0;) {
            const TarvelloFaecherspalte& s = faecher_.Spalten[i];
            band.lineTo(t.Xpos(static_cast<double>(s.Coup)), t.Ypos(s.Perzentile[oben]));
        }
        band.closeSubpath();
        maler.setBrush(farbe);
        maler.drawPath(band);
    }
    maler.restore();
}

void Faecherdiagramm::Linien(QPainter& maler, const Aufteilung& t) const
{
    maler.save();
    // One pixel more than the plot on each side, so that the frame and lines lying on its edge
    // keep their full width.
    maler.setClipRect(t.Flaeche.adjusted(-1, -1, 1, 1));
    maler.setBrush(Qt::NoBrush);
    const double start = t.Ypos(static_cast<double>(faecher_.Anfangssaldo));
    maler.setPen(QPen(Anfangsfarbe, 1.2));
    maler.drawLine(QPointF(t.Flaeche.left(), start), QPointF(t.Flaeche.right(), start));

    QPainterPath erwartung, median;
    for (size_t i = 0; i < faecher_.AnzahlSpalten; ++i) {
        const TarvelloFaecherspalte& s = faecher_.Spalten[i];
        const double x = t.Xpos(static_cast<double>(s.Coup));
        if (i == 0) {
            erwartung.moveTo(x, t.Ypos(s.Erwartung));
            median.moveTo(x, t.Ypos(s.Perzentile[P50]));
        } else {
            erwartung.lineTo(x, t.Ypos(s.Erwartung));
            median.lineTo(x, t.Ypos(s.Perzentile[P50]));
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

    maler.setPen(QPen(Rahmenfarbe, 1));
    // The frame comes last because the bands would cover its inner half; NoBrush from above keeps
    // it from filling the plot.
    maler.drawRect(t.Flaeche);
    maler.restore();
}

}  // namespace tarvello::diagramm
