#include "auswertung/vergleichsdiagrammfeld.h"

#include <QPainter>

#include "auswertung/vergleichsbefund.h"
#include "zeichnung/vergleichsdiagramm.h"

namespace tarvello::auswertung {

Vergleichsdiagrammfeld::Vergleichsdiagrammfeld(QWidget* eltern) : QWidget(eltern)
{
    setMinimumSize(320, 200);
    setAccessibleName(QStringLiteral("Vergleichsdiagramm"));
    setAccessibleDescription(QStringLiteral("Median und mittlere Hälfte des Saldos je Variante über die Coups"));
}

void Vergleichsdiagrammfeld::Zeigen(std::shared_ptr<const Vergleichsbefund> befund)
{
    befund_ = std::move(befund);
    if (befund_) setAccessibleDescription(befund_->Titel());
    update();
}

void Vergleichsdiagrammfeld::Malen(QPainter& maler, const QSize& groesse) const
{
    if (!befund_ || befund_->Daten().AnzahlVarianten == 0) return;
    zeichnung::Vergleichsdiagramm(befund_->Daten(), befund_->Titel()).Zeichnen(maler, groesse);
}

void Vergleichsdiagrammfeld::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    if (befund_) {
        Malen(maler, size());
        return;
    }
    maler.fillRect(rect(), palette().base());
    maler.setPen(palette().color(QPalette::PlaceholderText));
    maler.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("Noch kein Vergleich.\n„Starten“ spielt die Varianten auf denselben Zufallszahlen."));
}

}  // namespace tarvello::auswertung
