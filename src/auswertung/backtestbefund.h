#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "auswertung/laufsteuerung.h"
#include "auswertung/permanenzquelle.h"
#include "auswertung/protokollauftrag.h"
#include "backtest/backtest.h"
#include "permanenzdatei/permanenzformat.h"
#include "zeichnung/diagrammdaten.h"
#include "zeichnung/saldodiagramm.h"

namespace tarvello::auswertung {

// What a backtest is asked to play: the permanence, the format it is read
// in, the start balance, the games and the maximum loss set before its
// first line, and the
// balance chart's columns over a range of coups (all of them, or a zoom).
struct Backtestvorhaben {
    Permanenzquelle Quelle;
    permanenzdatei::Permanenzformat Format = permanenzdatei::Permanenzformat::Getippt;
    Spielvorgaben Vorgaben;
    std::size_t Spalten = 0;
    backtest::Coupbereich Bereich;
    // The chart's picture, drawn with the result where it is computed, at
    // the size the window shows it (nothing: none).
    QSize Bildgroesse;
    qreal Pixelverhaeltnis = 1;

    // A part of the permanence (a zoom into the chart), not all of it.
    bool IstAusschnitt() const { return Bereich.Von > 1 || Bereich.Bis != backtest::Coupbereich{}.Bis; }
    // The start balance, the games and the maximum loss as the directive
    // lines played before the permanence's first line.
    std::vector<std::string> Vorspann() const;
    // What was played, in words: "tisch3.txt, Liste (viele Zahlen je
    // Zeile), Anfangssaldo 300, Spiele: 2/3 Gesetz", the maximum loss after
    // the start balance where the form set one ("maximaler Verlust 200").
    QString Beschreibung() const;
};

// The format's name as the page and the report show it.
QString Formatname(permanenzdatei::Permanenzformat format);

// A finished backtest as the page shows it: its plan and what the analyses'
// library made of it, statistics and balance series included.
class Backtestbefund {
public:
    Backtestbefund(Backtestvorhaben vorhaben, backtest::Backtestergebnis ergebnis);
    // The chart's series point into the result held here.
    Backtestbefund(const Backtestbefund&) = delete;
    Backtestbefund& operator=(const Backtestbefund&) = delete;

    // A backtest run's work, on its thread: plays the plan with the
    // statistics and the chart's series, and draws the chart. Throws as
    // backtest::Backtest.
    static std::shared_ptr<const Backtestbefund> Arbeit(Backtestvorhaben vorhaben, Laufsteuerung& steuerung);
    // The run counts the permanence's bytes read.
    static Laufumfang Umfang(const Backtestvorhaben& vorhaben);

    const Backtestvorhaben& Vorhaben() const { return vorhaben_; }
    const backtest::Backtestergebnis& Ergebnis() const { return ergebnis_; }
    const backtest::Statistik& Statistik() const { return *ergebnis_.Statistikdaten; }
    // The balance chart's series and title ("Saldoverlauf: NAME, N Coups").
    const TarvelloSaldoverlauf& Verlauf() const { return daten_; }
    const QString& Titel() const { return titel_; }
    bool HatDiagramm() const { return true; }
    zeichnung::Saldodiagramm Diagramm() const { return {daten_, titel_}; }
    // The chart drawn at the plan's Bildgroesse on the run's thread, so
    // that the window only shows it; null when none was asked for.
    const QImage& Bild() const { return bild_; }
    void BildMalen();

    // The report as CSV: what was played (the file, its format, the start
    // balance, the maximum loss and the games), then "Das System", "Die Permanenz" and the
    // 37 numbers.
    QByteArray AlsCsv() const;
    // The state log (one JSON line per line played, as tarvello-replay
    // --json writes it, the form's settings as its first lines), played
    // again when it is saved.
    Protokollauftrag Protokoll() const;
    // What was played, for the line under the run's controls; the file's
    // name without its ending for the names of the exports.
    QString Kennung() const { return vorhaben_.Beschreibung(); }
    QString Dateistamm() const;

private:
    Backtestvorhaben vorhaben_;
    backtest::Backtestergebnis ergebnis_;
    TarvelloSaldoverlauf daten_{};
    QString titel_;
    QImage bild_;
};

}  // namespace tarvello::auswertung
