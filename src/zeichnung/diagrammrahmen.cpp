#include "zeichnung/diagrammrahmen.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QSize>
#include <algorithm>
#include <cmath>

namespace tarvello::zeichnung {
namespace {

constexpr double Symbolbreite = 22;

}  // namespace

// Everything scales with the picture's height, within limits that keep
// the text readable on a small picture and modest on a large one.
Diagrammrahmen::Diagrammrahmen(const QSize& groesse, QString titel, std::vector<Legendenposten> legende)
    : breite_(groesse.width()),
      hoehe_(groesse.height()),
      grund_(std::clamp(std::round(groesse.height() / 48.0), 10.0, 18.0)),
      titel_(std::move(titel)),
      legende_(std::move(legende))
{
    schrift_.setFamilies({"DejaVu Sans", "Liberation Sans"});
    schrift_.setPixelSize(static_cast<int>(grund_));
    titelschrift_ = schrift_;
    titelschrift_.setPixelSize(static_cast<int>(grund_) + 4);
    titelschrift_.setBold(true);
    zeile_ = QFontMetricsF(schrift_).height();

    const double rand = grund_;
    titelfeld_ = QRectF(rand, rand * 0.8, breite_ - 2 * rand, QFontMetricsF(titelschrift_).height());
    legendenfeld_ = QRectF(rand, titelfeld_.bottom() + grund_ * 0.5, breite_ - 2 * rand,
                           Legendenzeilen(breite_ - 2 * rand) * Zeilenhoehe());
}

double Diagrammrahmen::Postenbreite(const Legendenposten& posten) const
{
    return Symbolbreite + 6 + QFontMetricsF(schrift_).horizontalAdvance(posten.Text) + 18;
}

// Rows the legend needs when its entries flow into `breite`.
int Diagrammrahmen::Legendenzeilen(double breite) const
{
    int zeilen = 1;
    double x = 0;
    for (const Legendenposten& posten : legende_) {
        const double w = Postenbreite(posten);
        if (x > 0 && x + w > breite) {
            ++zeilen;
            x = 0;
        }
        x += w;
    }
    return zeilen;
}

// The balance axis is the balances' range with a little air above and
// below, so that no curve runs along the frame.
// The data with a small margin and round ticks. A low plot has room for few
// ticks, whose round steps can widen the axis far beyond the data: then the
// axis keeps to the data and the margin, with the round ticks inside it.
Skala Diagrammrahmen::Saldoskala(double tief, double hoch, int hoechstens) const
{
    const double rand = std::max(1.0, (hoch - tief) * 0.04);
    Skala skala = Skala::Runde(tief - rand, hoch + rand, std::max(2, hoechstens));
    const double daten = hoch - tief + 2 * rand;
    if (skala.Bis - skala.Von <= 1.5 * daten) return skala;
    skala.Von = tief - rand;
    skala.Bis = hoch + rand;
    std::erase_if(skala.Teilstriche, [&](double strich) { return strich < skala.Von || strich > skala.Bis; });
    return skala;
}

// Room on the left for the axis title and the widest balance number, on
// the right for half the last coup number, which is centred on its tick.
void Diagrammrahmen::Einteilen(double tief, double hoch, int64_t coups, double freiUnten, int64_t vorCoups)
{
    const QFontMetricsF masse(schrift_);
    const double rand = grund_;
    const double oben = legendenfeld_.bottom() + grund_;
    const double unten = hoehe_ - rand - 2 * (masse.height() + 4) - freiUnten;
    y_ = Saldoskala(tief, hoch, static_cast<int>((unten - oben) / 45));
    double labelbreite = 0;
    for (const double strich : y_.Teilstriche)
        labelbreite = std::max(labelbreite, masse.horizontalAdvance(Zahlbeschriftung(strich)));

    coups_ = static_cast<double>(std::max<int64_t>(1, coups));
    vor_ = static_cast<double>(vorCoups);
    const double xLabel = masse.horizontalAdvance(Zahlbeschriftung(vor_ + coups_));
    const double links = rand + masse.height() + 6 + labelbreite + 8;
    const double rechts = breite_ - rand - xLabel / 2;
    flaeche_ = QRectF(links, oben, std::max(10.0, rechts - links), std::max(10.0, unten - oben));
    coupzahlen_ = flaeche_.bottom() + 4;

    // The coup axis runs from its first coup (0 for a whole permanence) to
    // the last exactly; its ticks stay at round steps inside it.
    x_ = Skala::Runde(vor_, vor_ + coups_, static_cast<int>(flaeche_.width() / (xLabel + 40)));
    x_.Von = vor_;
    x_.Bis = vor_ + coups_;
    std::erase_if(x_.Teilstriche,
                  [&](double strich) { return strich > vor_ + coups_ + 0.5 || strich < vor_ - 0.5; });
}

// The title's font, smaller (down to the text size) where the title would
// not fit the width: a narrow picture shows the file's name whole.
QFont Diagrammrahmen::Titelschrift() const
{
    QFont schrift = titelschrift_;
    while (QFontMetricsF(schrift).horizontalAdvance(titel_) > titelfeld_.width() && schrift.pixelSize() > grund_)
        schrift.setPixelSize(schrift.pixelSize() - 1);
    return schrift;
}

void Diagrammrahmen::HintergrundUndTitel(QPainter& maler) const
{
    maler.fillRect(QRectF(0, 0, breite_, hoehe_), Qt::white);
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.setRenderHint(QPainter::TextAntialiasing, true);
    maler.setPen(Textfarbe);
    maler.setFont(Titelschrift());
    maler.drawText(titelfeld_, Qt::AlignHCenter | Qt::AlignTop,
                   QFontMetricsF(Titelschrift()).elidedText(titel_, Qt::ElideRight, titelfeld_.width()));
}

// The entries flow left to right and wrap into as many rows as the
// constructor made room for.
void Diagrammrahmen::Legende(QPainter& maler) const
{
    const QFontMetricsF masse(schrift_);
    maler.setFont(schrift_);
    double x = legendenfeld_.left();
    double y = legendenfeld_.top();
    for (const Legendenposten& posten : legende_) {
        const double textbreite = masse.horizontalAdvance(posten.Text);
        const double breite = Postenbreite(posten);
        if (x > legendenfeld_.left() && x + breite > legendenfeld_.right()) {
            x = legendenfeld_.left();
            y += masse.height();
        }
        Symbol(maler, posten, x, y);
        maler.setPen(Textfarbe);
        maler.drawText(QRectF(x + Symbolbreite + 6, y, textbreite + 2, masse.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, posten.Text);
        x += breite;
    }
}

// The symbol of one entry in the legend row starting at `y`.
void Diagrammrahmen::Symbol(QPainter& maler, const Legendenposten& posten, double x, double y) const
{
    const double hoehe = Zeilenhoehe();
    switch (posten.Art) {
    case Legendensymbol::Flaeche:
        maler.fillRect(QRectF(x, y + 3, Symbolbreite, hoehe - 6), posten.Farbe);
        return;
    case Legendensymbol::Marke:
        maler.fillRect(QRectF(x + Symbolbreite / 2 - 2, y + 2, 4, hoehe - 4), posten.Farbe);
        return;
    case Legendensymbol::Linie:
    case Legendensymbol::Gestrichelt:
        break;
    }
    QPen stift(posten.Farbe, 2);
    if (posten.Art == Legendensymbol::Gestrichelt) stift.setStyle(Qt::DashLine);
    maler.setPen(stift);
    const double mitte = y + hoehe / 2;
    maler.drawLine(QPointF(x, mitte), QPointF(x + Symbolbreite, mitte));
}

void Diagrammrahmen::Achsen(QPainter& maler, Rahmenlage lage) const
{
    maler.setFont(schrift_);
    Saldoachse(maler);
    Coupachse(maler);
    if (lage == Rahmenlage::UnterDenKurven) Rahmen(maler);
    Achsentitel(maler);
}

void Diagrammrahmen::Rahmen(QPainter& maler) const
{
    maler.setPen(QPen(Rahmenfarbe, 1));
    maler.setBrush(Qt::NoBrush);
    maler.drawRect(flaeche_);
}

// A grid line and a right-aligned number left of the plot at each tick.
void Diagrammrahmen::Saldoachse(QPainter& maler) const
{
    const double zeile = Zeilenhoehe();
    for (const double strich : y_.Teilstriche) {
        const double y = Ypos(strich);
        maler.setPen(QPen(Gitterfarbe, 1));
        maler.drawLine(QPointF(flaeche_.left(), y), QPointF(flaeche_.right(), y));
        maler.setPen(Textfarbe);
        maler.drawText(QRectF(0, y - zeile / 2, flaeche_.left() - 8, zeile), Qt::AlignRight | Qt::AlignVCenter,
                       Zahlbeschriftung(strich));
    }
}

// A grid line at each tick and its number centred below it.
void Diagrammrahmen::Coupachse(QPainter& maler) const
{
    const QFontMetricsF masse(schrift_);
    for (const double strich : x_.Teilstriche) {
        const double x = Xpos(strich);
        maler.setPen(QPen(Gitterfarbe, 1));
        maler.drawLine(QPointF(x, flaeche_.top()), QPointF(x, flaeche_.bottom()));
        maler.setPen(Textfarbe);
        const QString text = Zahlbeschriftung(strich);
        const double breite = masse.horizontalAdvance(text) + 4;
        maler.drawText(QRectF(x - breite / 2, coupzahlen_, breite, masse.height()), Qt::AlignCenter, text);
    }
}

// "Coup" below the coup numbers, "Saldo (Stück)" turned upwards at the left
// edge. Drawn in the font Achsen() set, without setting it again: a font
// set twice starts a new group in the SVG file.
void Diagrammrahmen::Achsentitel(QPainter& maler) const
{
    const double zeile = Zeilenhoehe();
    maler.setPen(Textfarbe);
    maler.drawText(QRectF(flaeche_.left(), coupzahlen_ + zeile + 4, flaeche_.width(), zeile),
                   Qt::AlignHCenter | Qt::AlignTop, xTitel_);
    // A low plot has no room for the whole title: then the shorter one, or
    // none, rather than a cut word.
    const QFontMetricsF masse(maler.font());
    QString saldo;
    for (const QString& text : yTitel_)
        if (masse.horizontalAdvance(text) <= flaeche_.height()) {
            saldo = text;
            break;
        }
    if (saldo.isEmpty()) return;
    maler.save();
    maler.translate(grund_, flaeche_.center().y());
    maler.rotate(-90);
    maler.drawText(QRectF(-flaeche_.height() / 2, 0, flaeche_.height(), zeile), Qt::AlignHCenter | Qt::AlignTop,
                   saldo);
    maler.restore();
}

}  // namespace tarvello::zeichnung
