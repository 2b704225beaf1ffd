#include "auswertung/backtestbefund.h"

#include <QLocale>
#include <QPainter>

#include "bericht/diagrammtitel.h"
#include "zeichnung/saldodiagramm.h"

namespace tarvello::auswertung {

Backtestbefund::Backtestbefund(Backtestvorhaben vorhaben, backtest::Backtestergebnis ergebnis)
    : vorhaben_(std::move(vorhaben)), ergebnis_(std::move(ergebnis))
{
    // The series points into the result's columns, which live here now.
    daten_ = ergebnis_.Verlauf->AlsDaten();
    titel_ = QString::fromStdString(bericht::Saldotitel(vorhaben_.Quelle.Name.toStdString(), daten_.Coups));
    if (vorhaben_.IstAusschnitt())
        titel_ += QStringLiteral(", ab Coup %1").arg(QLocale(QLocale::German).toString(daten_.VorCoups + 1));
}

void Backtestbefund::BildMalen()
{
    if (vorhaben_.Bildgroesse.isEmpty()) return;
    bild_ = QImage(vorhaben_.Bildgroesse, QImage::Format_RGB32);
    bild_.setDevicePixelRatio(vorhaben_.Pixelverhaeltnis);
    QPainter maler(&bild_);
    zeichnung::Saldodiagramm(daten_, titel_).Zeichnen(maler, bild_.deviceIndependentSize().toSize());
}

}  // namespace tarvello::auswertung
