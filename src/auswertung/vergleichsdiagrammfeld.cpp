#include "auswertung/vergleichsdiagrammfeld.h"

#include <QPainter>

#include "auswertung/vergleichsbefund.h"
#include "zeichnung/vergleichsdiagramm.h"

namespace tarvello::auswertung {

Vergleichsdiagrammfeld::Vergleichsdiagrammfeld(QWidget* eltern)
    : Diagrammfeld(QStringLiteral("Vergleichsdiagramm"),
                   QStringLiteral("Noch kein Vergleich.\n„Starten“ spielt die Varianten auf denselben Zufallszahlen."),
                   eltern)
{
}

void Vergleichsdiagrammfeld::Zeigen(std::shared_ptr<const Vergleichsbefund> befund)
{
    befund_ = std::move(befund);
    Erneuert();
}

QString Vergleichsdiagrammfeld::Titel() const
{
    return befund_ && befund_->Daten().AnzahlVarianten > 0 ? befund_->Titel() : QString();
}

void Vergleichsdiagrammfeld::Malen(QPainter& maler, const QSize& groesse) const
{
    if (Titel().isEmpty()) return;
    zeichnung::Vergleichsdiagramm(befund_->Daten(), befund_->Titel()).Zeichnen(maler, groesse);
}

}  // namespace tarvello::auswertung
