#include "auswertung/faecherdiagrammfeld.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "auswertung/ablesung.h"
#include "auswertung/simulationsbefund.h"
#include "zeichnung/faecherdiagramm.h"

namespace tarvello::auswertung {
namespace {

QString Wert(double wert, int stellen) { return QLocale(QLocale::German).toString(wert, 'f', stellen); }

}  // namespace

Faecherdiagrammfeld::Faecherdiagrammfeld(QWidget* eltern) : QWidget(eltern)
{
    setMinimumSize(320, 200);
    setMouseTracking(true);
    setAccessibleName(QStringLiteral("Fächerdiagramm"));
    setAccessibleDescription(QStringLiteral("Perzentile des Saldos über die Coups vieler Sitzungen"));
}

void Faecherdiagrammfeld::Zeigen(std::shared_ptr<const Simulationsbefund> befund)
{
    befund_ = std::move(befund);
    if (befund_) setAccessibleDescription(befund_->Titel());
    update();
}

void Faecherdiagrammfeld::Malen(QPainter& maler, const QSize& groesse) const
{
    if (!befund_ || !befund_->Ergebnis().Faecher) return;
    zeichnung::Faecherdiagramm(befund_->Faecher(), befund_->Titel()).Zeichnen(maler, groesse);
}

// The column of the fan nearest the coup under the mouse: what the chart
// drew there.
QString Faecherdiagrammfeld::Ablesung(int x) const
{
    if (!befund_ || befund_->Faecher().AnzahlSpalten == 0) return {};
    const TarvelloFaecher& faecher = befund_->Faecher();
    const QRectF f = zeichnung::Faecherdiagramm(faecher, befund_->Titel()).Flaeche(size());
    if (x < f.left() || x > f.right()) return {};
    const double coup = (x - f.left()) / f.width() * static_cast<double>(faecher.Coups);
    const TarvelloFaecherspalte* ende = faecher.Spalten + faecher.AnzahlSpalten;
    const TarvelloFaecherspalte* s = std::lower_bound(
        faecher.Spalten, ende, coup,
        [](const TarvelloFaecherspalte& spalte, double c) { return static_cast<double>(spalte.Coup) < c; });
    // The nearer of the two columns around the coup.
    const auto abstand = [coup](const TarvelloFaecherspalte& spalte) {
        return std::abs(static_cast<double>(spalte.Coup) - coup);
    };
    const bool linkeNaeher = s != faecher.Spalten && (s == ende || abstand(s[-1]) < abstand(*s));
    if (linkeNaeher) --s;
    const QLocale deutsch(QLocale::German);
    return QStringLiteral("Coup %1: 5 %: %2, 25 %: %3, Median %4, 75 %: %5, 95 %: %6, Erwartung der Bank %7")
        .arg(deutsch.toString(static_cast<qlonglong>(s->Coup)), Wert(s->Perzentile[0], 0), Wert(s->Perzentile[1], 0),
             Wert(s->Perzentile[2], 0), Wert(s->Perzentile[3], 0), Wert(s->Perzentile[4], 0), Wert(s->Erwartung, 1));
}

void Faecherdiagrammfeld::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    if (befund_) {
        Malen(maler, size());
        const QString text = maus_ >= 0 ? Ablesung(maus_) : QString();
        if (!text.isEmpty())
            AblesungZeichnen(maler, zeichnung::Faecherdiagramm(befund_->Faecher(), befund_->Titel()).Flaeche(size()),
                             maus_, text, font());
        return;
    }
    maler.fillRect(rect(), palette().base());
    maler.setPen(palette().color(QPalette::PlaceholderText));
    maler.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("Noch keine Simulation.\n„Starten“ spielt die Sitzungen mit Zufallszahlen."));
}

void Faecherdiagrammfeld::mouseMoveEvent(QMouseEvent* ereignis)
{
    maus_ = static_cast<int>(ereignis->position().x());
    update();
}

void Faecherdiagrammfeld::leaveEvent(QEvent*)
{
    maus_ = -1;
    update();
}

}  // namespace tarvello::auswertung
