/*
 * Draws a balance curve through a cached picture and turns mouse positions back into coups. A
 * result arrives in Zeigen with a picture already drawn; Zeichnen paints a new one only when the
 * widget's size or pixel ratio no longer fits it. The plot area kept beside the picture is the
 * common scale: CoupBei maps a pixel column through it for the readout and for both ends of a
 * drag. A drag lives in ziehen_ from press to release and ends in a signal; the chart itself does
 * not change the range.
 */
#include "auswertung/saldodiagrammfeld.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>


namespace tarvello::auswertung {
namespace {

constexpr int Mindestzug = 6;  // pixels a drag must cover to choose a range

QString Zahl(std::int64_t wert) { return QLocale(QLocale::German).toString(static_cast<qlonglong>(wert)); }

}  // namespace

Saldodiagrammfeld::Saldodiagrammfeld(const QString& name, const QString& platzhalter, QWidget* eltern)
    : Ergebnisdiagramm(name, platzhalter, eltern)
{
    setToolTip(QStringLiteral("Ziehen wählt einen Bereich von Coups, Doppelklick zeigt wieder alle."));
}

void Saldodiagrammfeld::Zeigen(std::shared_ptr<const Backtestbefund> befund)
{
    // Drawn with the result, at the size shown when the run began.
    bild_ = befund ? befund->Bild() : QImage();
    // Read before the last line, which moves the result away.
    if (!bild_.isNull()) flaeche_ = befund->Diagramm().Flaeche(size());
    Ergebnisdiagramm::Zeigen(std::move(befund));
}

QRectF Saldodiagrammfeld::Flaeche() const
{
    // The stored area belongs to the cached picture, so it counts only while that picture fits the
    // widget.
    if (!bild_.isNull() && bild_.size() == size() * devicePixelRatio()) return flaeche_;
    return Ergebnisdiagramm::Flaeche();
}

std::int64_t Saldodiagrammfeld::CoupBei(int x) const
{
    if (!befund_) return 0;
    const TarvelloSaldoverlauf& v = befund_->Verlauf();
    const QRectF f = Flaeche();
    // A share of the plot's width, held within 0 and 1, so a drag may start or end outside the
    // plot.
    const double anteil = std::clamp((x - f.left()) / f.width(), 0.0, 1.0);
    // Rounded up and at least 1: with VorCoups 1000 and Coups 200, the left edge gives 1001, a
    // quarter of the width 1050, the right edge 1200.
    return v.VorCoups +
           std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(anteil * static_cast<double>(v.Coups))));
}

// The column of the series that holds the coup: what the chart drew there.
QString Saldodiagrammfeld::Ablesung(int x) const
{
    if (!befund_ || befund_->Verlauf().AnzahlSpalten == 0) return {};
    const QRectF f = Flaeche();
    if (x < f.left() || x > f.right()) return {};
    const TarvelloSaldoverlauf& v = befund_->Verlauf();
    const std::int64_t coup = CoupBei(x);
    const TarvelloSaldospalte* ende = v.Spalten + v.AnzahlSpalten;
    // The first column whose last coup is not before the one sought; the columns must ascend. With
    // columns 1 to 10 and 11 to 20, coup 11 finds the second.
    const TarvelloSaldospalte* s = std::lower_bound(
        v.Spalten, ende, coup, [](const TarvelloSaldospalte& spalte, std::int64_t c) { return spalte.LetzterCoup < c; });
    if (s == ende) s = ende - 1;
    const QString coups = s->ErsterCoup == s->LetzterCoup
                              ? QStringLiteral("Coup %1").arg(Zahl(s->ErsterCoup))
                              : QStringLiteral("Coups %1 bis %2").arg(Zahl(s->ErsterCoup), Zahl(s->LetzterCoup));
    const QString saldo = s->SaldoMin == s->SaldoMax
                              ? Zahl(s->SaldoMin)
                              : QStringLiteral("%1 bis %2").arg(Zahl(s->SaldoMin), Zahl(s->SaldoMax));
    return QStringLiteral("%1: Saldo %2, Erwartung der Bank %3")
        .arg(coups, saldo, QLocale(QLocale::German).toString(s->Erwartung, 'f', 1));
}

void Saldodiagrammfeld::Zeichnen(QPainter& maler)
{
    // Compared in device pixels: 400 x 300 at a ratio of 1.5 needs a picture of 600 x 450. The
    // ratio set on the picture lets Malen work in the widget's own units.
    if (bild_.size() != size() * devicePixelRatio()) {
        bild_ = QImage(size() * devicePixelRatio(), QImage::Format_RGB32);
        bild_.setDevicePixelRatio(devicePixelRatio());
        QPainter bildmaler(&bild_);
        Malen(bildmaler, size());
        flaeche_ = befund_->Diagramm().Flaeche(size());
    }
    maler.drawImage(0, 0, bild_);
}

// The range being dragged, then the line under the mouse and its readout.
void Saldodiagrammfeld::Hinweise(QPainter& maler)
{
    const QRectF f = Flaeche();
    if (ziehen_ >= 0 && Maus() >= 0) {
        const double links = std::clamp<double>(std::min(ziehen_, Maus()), f.left(), f.right());
        const double rechts = std::clamp<double>(std::max(ziehen_, Maus()), f.left(), f.right());
        maler.fillRect(QRectF(links, f.top(), rechts - links, f.height()), QColor(31, 78, 156, 40));
    }
    // Comes last, so that the line and the readout lie over the band.
    Diagrammfeld::Hinweise(maler);
}

void Saldodiagrammfeld::mousePressEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() == Qt::LeftButton && befund_) ziehen_ = static_cast<int>(ereignis->position().x());
}

void Saldodiagrammfeld::mouseReleaseEvent(QMouseEvent* ereignis)
{
    const int von = ziehen_;
    // Cleared before the early return, so that a short drag also ends and its band disappears.
    ziehen_ = -1;
    update();
    const int bis = static_cast<int>(ereignis->position().x());
    if (von < 0 || std::abs(bis - von) < Mindestzug) return;
    const std::int64_t erster = CoupBei(std::min(von, bis));
    const std::int64_t letzter = CoupBei(std::max(von, bis));
    // On a wide plot with few coups both ends can fall on the same coup, which is no range.
    if (letzter > erster) emit BereichGewaehlt(erster, letzter);
}

void Saldodiagrammfeld::mouseDoubleClickEvent(QMouseEvent*)
{
    // Qt sends another release after the double-click; with -1 here it chooses no range.
    ziehen_ = -1;
    emit GanzerVerlaufGewuenscht();
}

}  // namespace tarvello::auswertung
