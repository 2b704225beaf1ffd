#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <cstddef>
#include <string>
#include <vector>

#include "auswertung/permanenzquelle.h"
#include "backtest/backtest.h"
#include "permanenzdatei/permanenzformat.h"
#include "zeichnung/diagrammdaten.h"

namespace tarvello::auswertung {

// What a backtest is asked to do: the permanence, the format it is read
// in, the form's directives played before its first line, and the balance
// chart's columns over a range of coups (all of them, or a zoom).
struct Backtestvorhaben {
    Permanenzquelle Quelle;
    permanenzdatei::Permanenzformat Format = permanenzdatei::Permanenzformat::Getippt;
    std::vector<std::string> Vorspann;
    std::size_t Spalten = 0;
    backtest::Coupbereich Bereich;
    // The chart's picture, drawn with the result where it is computed, at
    // the size the window shows it (nothing: none).
    QSize Bildgroesse;
    qreal Pixelverhaeltnis = 1;

    // A part of the permanence (a zoom into the chart), not all of it.
    bool IstAusschnitt() const { return Bereich.Von > 1 || Bereich.Bis != backtest::Coupbereich{}.Bis; }
};

// A finished backtest as the page shows it: the order and what the
// analyses' library made of it, statistics and balance series included.
class Backtestbefund {
public:
    Backtestbefund(Backtestvorhaben vorhaben, backtest::Backtestergebnis ergebnis);

    const Backtestvorhaben& Vorhaben() const { return vorhaben_; }
    const backtest::Backtestergebnis& Ergebnis() const { return ergebnis_; }
    const backtest::Statistik& Statistik() const { return *ergebnis_.Statistikdaten; }
    // The balance chart's series and title ("Saldoverlauf: NAME, N Coups").
    const TarvelloSaldoverlauf& Verlauf() const { return daten_; }
    const QString& Titel() const { return titel_; }
    // The chart drawn at the order's Bildgroesse, on the run's thread, so
    // that the window only shows it; null when none was asked for.
    const QImage& Bild() const { return bild_; }
    void BildMalen();

private:
    Backtestvorhaben vorhaben_;
    backtest::Backtestergebnis ergebnis_;
    TarvelloSaldoverlauf daten_{};
    QString titel_;
    QImage bild_;
};

}  // namespace tarvello::auswertung
