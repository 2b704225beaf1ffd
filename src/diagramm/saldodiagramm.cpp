/*
 * Reduces a balance series to one entry per pixel of the plot and draws it with the start balance,
 * the expectation and a lane of restart marks for each rule. Zeichnen fixes the layout from the
 * outside inwards: title and legend from the top, axis texts and lanes from the bottom, and the
 * balance labels from the left leave the plot. Only then can Verdichten run, since it sorts the
 * columns by the plot's width. Its result feeds the lanes and the curves, while Aufteilung carries
 * fonts, rectangles and scales to the drawing steps and stays unchanged there.
 */
#include "diagramm/saldodiagramm.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace tarvello::diagramm {
namespace {

const QColor Saldofarbe(31, 78, 156);
const QColor Anfangsfarbe(110, 110, 110);
const QColor Erwartungsfarbe(178, 34, 34);
const QColor Gitterfarbe(228, 228, 228);
const QColor Rahmenfarbe(170, 170, 170);
const QColor Bahnfarbe(244, 244, 244);
const QColor Textfarbe(35, 35, 35);
// The index is the rule: colours, names, numbers, lanes and the Neustarts counters share it, so
// their order must agree. Should the count grow, the missing entries compile as an invalid colour
// or a null pointer.
const std::array<QColor, TARVELLO_NEUSTARTREGELN> Regelfarben = {QColor(230, 140, 0), QColor(200, 0, 90),
                                                                 QColor(30, 150, 60)};
const std::array<const char*, TARVELLO_NEUSTARTREGELN> Regelnamen = {"32 Neustartgrenze", "33 Verlustgrenze",
                                                                     "34 Gewinnstop"};
const std::array<const char*, TARVELLO_NEUSTARTREGELN> Regelnummern = {"32", "33", "34"};

enum class Symbol { Linie, Gestrichelt, Marke };

struct Legendenposten {
    QString Text;
    QColor Farbe;
    Symbol Art;
};

std::vector<Legendenposten> AlleLegendenposten()
{
    std::vector<Legendenposten> posten = {{"Saldo", Saldofarbe, Symbol::Linie},
                                          {"Anfangssaldo", Anfangsfarbe, Symbol::Linie},
                                          {"Erwartung der Bank (-1/37 je Stück)", Erwartungsfarbe, Symbol::Gestrichelt}};
    for (int regel = 0; regel < TARVELLO_NEUSTARTREGELN; ++regel)
        posten.push_back({QString("Neustart ") + Regelnamen[regel], Regelfarben[regel], Symbol::Marke});
    return posten;
}

constexpr double Symbolbreite = 22;

}  // namespace

// Where everything goes, worked out from the picture's size and fonts.
struct Saldodiagramm::Aufteilung {
    QFont Schrift, Titelschrift, Kleinschrift;
    double Rand = 12;
    QRectF Titel;
    QRectF Legende;
    QRectF Flaeche;  // the plot
    std::array<QRectF, TARVELLO_NEUSTARTREGELN> Bahnen;
    double XBeschriftung = 0;  // top of the tick labels below the lanes
    Skala X, Y;
    double Coups = 1;

    double Xpos(double coup) const { return Flaeche.left() + coup / Coups * Flaeche.width(); }
    double Ypos(double saldo) const { return Flaeche.bottom() - Y.Anteil(saldo) * Flaeche.height(); }
};

// The series stays with the caller and must live as long as this object is drawn; Verdichten and
// SaldoSkala read its columns anew at each Zeichnen.
Saldodiagramm::Saldodiagramm(const TarvelloSaldoverlauf& verlauf, QString titel)
    : verlauf_(verlauf), titel_(std::move(titel))
{
}

namespace {

// Rows the legend needs when its entries flow into `breite`.
int Legendenzeilen(const QFontMetricsF& masse, double breite)
{
    int zeilen = 1;
    double x = 0;
    for (const Legendenposten& posten : AlleLegendenposten()) {
        const double w = Symbolbreite + 6 + masse.horizontalAdvance(posten.Text) + 18;
        // Must break rows as Legende does, or the height reserved for them is wrong. x > 0 lets an
        // entry wider than a row stay where it starts instead of adding an empty row.
        if (x > 0 && x + w > breite) {
            ++zeilen;
            x = 0;
        }
        x += w;
    }
    return zeilen;
}

}  // namespace

// The balance, start balance and expectation all lie in the range.
Skala Saldodiagramm::SaldoSkala(int hoechstens) const
{
    // Without columns the range shrinks to the start balance, and the margin below opens it again.
    // With columns their extremes count, not their first and last balance, so no spike is cut off;
    // the per-column start balance is included because it can change on the way.
    double tief = static_cast<double>(verlauf_.Startsaldo), hoch = tief;
    for (size_t i = 0; i < verlauf_.AnzahlSpalten; ++i) {
        const TarvelloSaldospalte& s = verlauf_.Spalten[i];
        tief = std::min({tief, static_cast<double>(s.SaldoMin), s.Erwartung, static_cast<double>(s.Anfangssaldo)});
        hoch = std::max({hoch, static_cast<double>(s.SaldoMax), s.Erwartung, static_cast<double>(s.Anfangssaldo)});
    }
    const double rand = std::max(1.0, (hoch - tief) * 0.04);
    return Skala::Runde(tief - rand, hoch + rand, hoechstens);
}

void Saldodiagramm::Zeichnen(QPainter& maler, const QSize& groesse) const
{
    Aufteilung t;
    const double grund = std::clamp(std::round(groesse.height() / 48.0), 10.0, 18.0);
    t.Schrift.setFamilies({"DejaVu Sans", "Liberation Sans"});
    t.Schrift.setPixelSize(static_cast<int>(grund));
    t.Titelschrift = t.Schrift;
    t.Titelschrift.setPixelSize(static_cast<int>(grund) + 4);
    t.Titelschrift.setBold(true);
    t.Kleinschrift = t.Schrift;
    t.Kleinschrift.setPixelSize(std::max(8, static_cast<int>(grund) - 2));
    const QFontMetricsF masse(t.Schrift), titelmasse(t.Titelschrift);
    const double w = groesse.width(), h = groesse.height();
    t.Rand = grund;

    t.Titel = QRectF(t.Rand, t.Rand * 0.8, w - 2 * t.Rand, titelmasse.height());
    const int zeilen = Legendenzeilen(masse, w - 2 * t.Rand);
    t.Legende = QRectF(t.Rand, t.Titel.bottom() + grund * 0.5, w - 2 * t.Rand, zeilen * masse.height());

    // The lanes keep clear of the lowest label of the balance axis.
    const double bahnhoehe = std::max(5.0, std::round(grund * 0.6)), bahnabstand = 2;
    // The lowest balance label is centred on its grid line and can hang half its height below the
    // plot; a text height of 15 gives 7.5 + 3, rounded to 11.
    const double bahnluecke = std::round(masse.height() / 2 + 3);
    const double oben = t.Legende.bottom() + grund;
    // Counted up from the bottom edge: margin, the word Coup, tick labels, lanes, gap. A height of
    // 600 with a margin of 13, text 15 high and three lanes of 8 + 2 leaves 600 - 13 - 19 - 19 -
    // 30 - 11 = 508.
    const double unten = h - t.Rand - masse.height() - 4 - masse.height() - 4 -
                         TARVELLO_NEUSTARTREGELN * (bahnhoehe + bahnabstand) - bahnluecke;
    t.Y = SaldoSkala(static_cast<int>((unten - oben) / 45));
    double labelbreite = 0;
    for (const double strich : t.Y.Teilstriche)
        labelbreite = std::max(labelbreite, masse.horizontalAdvance(DeutscheZahl(strich)));

    t.Coups = static_cast<double>(std::max<int64_t>(1, verlauf_.Coups));
    const double xLabel = masse.horizontalAdvance(DeutscheZahl(t.Coups));
    const double links = t.Rand + masse.height() + 6 + labelbreite + 8;
    const double rechts = w - t.Rand - xLabel / 2;
    t.Flaeche = QRectF(links, oben, std::max(10.0, rechts - links), std::max(10.0, unten - oben));
    // Measured from the plot's real bottom and not from unten, so a plot raised to the minimum of
    // 10 pixels pushes the lanes down instead of overlapping them. The lanes share the plot's left
    // edge and width, which puts a mark right under its coup.
    for (int regel = 0; regel < TARVELLO_NEUSTARTREGELN; ++regel)
        t.Bahnen[regel] = QRectF(links, t.Flaeche.bottom() + bahnluecke + regel * (bahnhoehe + bahnabstand),
                                 t.Flaeche.width(), bahnhoehe);
    t.XBeschriftung = t.Bahnen.back().bottom() + 4;
    t.X = Skala::Runde(0, t.Coups, static_cast<int>(t.Flaeche.width() / (xLabel + 40)));
    t.X.Von = 0;
    t.X.Bis = t.Coups;
    // Achsen draws without a clip, so a tick past the last coup would land right of the plot: 1000
    // goes when there are 950 coups. Half a coup is left for rounding.
    std::erase_if(t.X.Teilstriche, [&](double strich) { return strich > t.Coups + 0.5; });

    maler.fillRect(QRectF(0, 0, w, h), Qt::white);
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.setRenderHint(QPainter::TextAntialiasing, true);
    maler.setPen(Textfarbe);
    maler.setFont(t.Titelschrift);
    maler.drawText(t.Titel, Qt::AlignHCenter | Qt::AlignTop,
                   titelmasse.elidedText(titel_, Qt::ElideMiddle, t.Titel.width()));
    Legende(maler, t.Schrift, t);
    Achsen(maler, t);
    const std::vector<Pixelspalte> spalten = Verdichten(t.Flaeche);
    // Achsen has painted the lanes' background by now; marks drawn before it would be covered.
    Neustartbahnen(maler, t, spalten);
    Kurven(maler, t, spalten);
}

void Saldodiagramm::Legende(QPainter& maler, const QFont& schrift, const Aufteilung& t) const
{
    const QFontMetricsF masse(schrift);
    maler.setFont(schrift);
    double x = t.Legende.left();
    double y = t.Legende.top();
    for (const Legendenposten& posten : AlleLegendenposten()) {
        const double textbreite = masse.horizontalAdvance(posten.Text);
        const double breite = Symbolbreite + 6 + textbreite + 18;
        if (x > t.Legende.left() && x + breite > t.Legende.right()) {
            x = t.Legende.left();
            y += masse.height();
        }
        const double mitte = y + masse.height() / 2;
        if (posten.Art == Symbol::Marke) {
            maler.fillRect(QRectF(x + Symbolbreite / 2 - 2, y + 2, 4, masse.height() - 4), posten.Farbe);
        } else {
            QPen stift(posten.Farbe, 2);
            if (posten.Art == Symbol::Gestrichelt) stift.setStyle(Qt::DashLine);
            maler.setPen(stift);
            maler.drawLine(QPointF(x, mitte), QPointF(x + Symbolbreite, mitte));
        }
        maler.setPen(Textfarbe);
        maler.drawText(QRectF(x + Symbolbreite + 6, y, textbreite + 2, masse.height()), Qt::AlignLeft | Qt::AlignVCenter,
                       posten.Text);
        x += breite;
    }
}

void Saldodiagramm::Achsen(QPainter& maler, const Aufteilung& t) const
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
    maler.setPen(QPen(Rahmenfarbe, 1));
    maler.setBrush(Qt::NoBrush);
    maler.drawRect(f);

    maler.setPen(Textfarbe);
    maler.drawText(QRectF(f.left(), t.XBeschriftung + masse.height() + 4, f.width(), masse.height()),
                   Qt::AlignHCenter | Qt::AlignTop, "Coup");
    maler.save();
    maler.translate(t.Rand, f.center().y());
    maler.rotate(-90);
    maler.drawText(QRectF(-f.height() / 2, 0, f.height(), masse.height()), Qt::AlignHCenter | Qt::AlignTop,
                   "Saldo (Stück)");
    maler.restore();

    maler.setFont(t.Kleinschrift);
    for (int regel = 0; regel < TARVELLO_NEUSTARTREGELN; ++regel) {
        const QRectF& bahn = t.Bahnen[regel];
        maler.fillRect(bahn, Bahnfarbe);
        maler.setPen(Regelfarben[regel]);
        maler.drawText(QRectF(0, bahn.top() - 4, f.left() - 8, bahn.height() + 8), Qt::AlignRight | Qt::AlignVCenter,
                       Regelnummern[regel]);
    }
    // Asks the series itself, because t.Coups is raised to 1 and cannot be zero.
    if (verlauf_.Coups == 0) {
        maler.setFont(t.Schrift);
        maler.setPen(Textfarbe);
        maler.drawText(f, Qt::AlignCenter, "keine Coups gespielt");
    }
}

// The series' columns by the pixel column they fall into: a column belongs
// where its middle coup lies. A pixel column's curve is drawn at the middle
// of its coups.
std::vector<Saldodiagramm::Pixelspalte> Saldodiagramm::Verdichten(const QRectF& flaeche) const
{
    // Merges neighbours only, so the columns must come in coup order; otherwise a pixel could
    // appear twice.
    std::vector<Pixelspalte> pixel;
    const double coups = static_cast<double>(std::max<int64_t>(1, verlauf_.Coups));
    // Rounded up so that a broken last pixel has its index as well: 600.4 gives 0 to 600.
    const auto breite = static_cast<long long>(std::ceil(flaeche.width()));
    long long letzte = -1;
    double vonCoup = 0;
    for (size_t i = 0; i < verlauf_.AnzahlSpalten; ++i) {
        const TarvelloSaldospalte& s = verlauf_.Spalten[i];
        const double mitte = (static_cast<double>(s.ErsterCoup) + static_cast<double>(s.LetzterCoup)) / 2;
        // With 1000 coups on 500 pixels, middles 12 and 13 both fall into pixel 6, and 14 opens
        // pixel 7. A middle on the last coup would give 500, one too far, and is held at 499. The
        // plot is at least 10 wide, so the clamp's limits stay in order.
        const long long index =
            std::clamp(static_cast<long long>(std::floor(mitte / coups * flaeche.width())), 0LL, breite - 1);
        // letzte starts at -1, which no index equals, so the first column opens an entry and
        // pixel.back() below exists.
        if (index != letzte) {
            Pixelspalte neu;
            neu.Erster = s.SaldoErster;
            neu.Min = s.SaldoMin;
            neu.Max = s.SaldoMax;
            pixel.push_back(neu);
            vonCoup = static_cast<double>(s.ErsterCoup);
            letzte = index;
        }
        Pixelspalte& p = pixel.back();
        // The first balance stays from the opening column, the last one is overwritten, extremes
        // widen and restarts add up: 100/90/120/110 and 110/80/115/95 as first/min/max/last merge
        // into 100/80/120/95.
        p.Letzter = s.SaldoLetzter;
        p.Min = std::min(p.Min, s.SaldoMin);
        p.Max = std::max(p.Max, s.SaldoMax);
        p.Erwartung = s.Erwartung;
        p.Anfangssaldo = s.Anfangssaldo;
        for (int regel = 0; regel < TARVELLO_NEUSTARTREGELN; ++regel) p.Neustarts[regel] += s.Neustarts[regel];
        // Recomputed with each column, so it ends midway between the entry's first and last coup:
        // 12 to 13 of 1000 on 500 pixels lies 6.25 from the left edge.
        p.X = flaeche.left() + (vonCoup + static_cast<double>(s.LetzterCoup)) / 2 / coups * flaeche.width();
    }
    return pixel;
}

void Saldodiagramm::Kurven(QPainter& maler, const Aufteilung& t, const std::vector<Pixelspalte>& spalten) const
{
    maler.save();
    maler.setClipRect(t.Flaeche.adjusted(-1, -1, 1, 1));
    maler.setBrush(Qt::NoBrush);
    const double start = static_cast<double>(verlauf_.Startsaldo);
    const double x0 = t.Flaeche.left();

    // The start balance, in steps where a directive changed it.
    QPainterPath anfang;
    double stufe = spalten.empty() ? start : static_cast<double>(spalten.front().Anfangssaldo);
    anfang.moveTo(x0, t.Ypos(stufe));
    for (const Pixelspalte& p : spalten) {
        // Unchanged columns are skipped; a change from 1000 to 1200 adds a level stretch to p.X
        // and a rise there, so no slope appears.
        if (static_cast<double>(p.Anfangssaldo) == stufe) continue;
        anfang.lineTo(p.X, t.Ypos(stufe));
        stufe = static_cast<double>(p.Anfangssaldo);
        anfang.lineTo(p.X, t.Ypos(stufe));
    }
    anfang.lineTo(t.Flaeche.right(), t.Ypos(stufe));
    maler.setPen(QPen(Anfangsfarbe, 1.2));
    maler.drawPath(anfang);

    QPainterPath erwartung;
    erwartung.moveTo(x0, t.Ypos(start));
    for (const Pixelspalte& p : spalten) erwartung.lineTo(p.X, t.Ypos(p.Erwartung));
    QPen gestrichelt(Erwartungsfarbe, 1.4);
    gestrichelt.setStyle(Qt::DashLine);
    maler.setPen(gestrichelt);
    maler.drawPath(erwartung);

    // Within a pixel column the line runs from the first balance through the
    // lowest and the highest to the last: one stroke from minimum to maximum.
    QPainterPath saldo;
    // Starting at the left edge shows the first coup's change as well; without columns there is a
    // lone moveTo and nothing is drawn.
    saldo.moveTo(x0, t.Ypos(start));
    for (const Pixelspalte& p : spalten) {
        // The four points share p.X, so these strokes are vertical and slopes occur only between
        // pixel columns.
        saldo.lineTo(p.X, t.Ypos(static_cast<double>(p.Erster)));
        saldo.lineTo(p.X, t.Ypos(static_cast<double>(p.Min)));
        saldo.lineTo(p.X, t.Ypos(static_cast<double>(p.Max)));
        saldo.lineTo(p.X, t.Ypos(static_cast<double>(p.Letzter)));
    }
    QPen linie(Saldofarbe, 1.3);
    linie.setJoinStyle(Qt::RoundJoin);
    linie.setCapStyle(Qt::RoundCap);
    maler.setPen(linie);
    maler.drawPath(saldo);
    maler.restore();
}

// One mark per pixel column in which a rule restarted, however often; on
// whole pixels, so that the marks stay sharp.
void Saldodiagramm::Neustartbahnen(QPainter& maler, const Aufteilung& t, const std::vector<Pixelspalte>& spalten) const
{
    // 600 pixels give 3 for 100 coups (6 is cut), 2 for 250 and 1 for 10000, where the quotient
    // rounds to 0.
    const double breite = std::clamp(std::round(t.Flaeche.width() / t.Coups), 1.0, 3.0);
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, false);
    for (int regel = 0; regel < TARVELLO_NEUSTARTREGELN; ++regel) {
        const QRectF& bahn = t.Bahnen[regel];
        // floor(x + 0.5) rounds to the nearest pixel: X 106.25 with a width of 2 begins at 105.
        for (const Pixelspalte& p : spalten)
            if (p.Neustarts[regel] > 0)
                maler.fillRect(QRectF(std::floor(p.X - breite / 2 + 0.5), std::round(bahn.top()), breite,
                                      std::round(bahn.height())),
                               Regelfarben[regel]);
    }
    maler.restore();
}

}  // namespace tarvello::diagramm
