#include "auswertung/faecherdiagrammfeld.h"

#include <QPainter>

#include "auswertung/simulationsbefund.h"
#include "zeichnung/faecherdiagramm.h"

namespace tarvello::auswertung {

Faecherdiagrammfeld::Faecherdiagrammfeld(QWidget* eltern) : QWidget(eltern)
{
    setMinimumSize(320, 200);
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

void Faecherdiagrammfeld::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    if (befund_) {
        Malen(maler, size());
        return;
    }
    maler.fillRect(rect(), palette().base());
    maler.setPen(palette().color(QPalette::PlaceholderText));
    maler.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("Noch keine Simulation.\n„Starten“ spielt die Sitzungen mit Zufallszahlen."));
}

}  // namespace tarvello::auswertung
