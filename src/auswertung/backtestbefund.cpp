#include "auswertung/backtestbefund.h"

#include <QLocale>

#include "bericht/diagrammtitel.h"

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

}  // namespace tarvello::auswertung
