#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;

namespace tarvello::auswertung {

class Backtestbefund;
class Simulationsbefund;
class Vergleichsbefund;

// The report's tables as CSV (semicolons, as German spreadsheets read it):
// "Das System", "Die Permanenz" and the 37 numbers, the words and figures
// of the text report.
QByteArray Berichtsinhalt(const Backtestbefund& befund);
// The simulation report's lines as CSV.
QByteArray Berichtsinhalt(const Simulationsbefund& befund);
// The comparison's two tables as CSV: the variants side by side, then the
// paired differences to the reference.
QByteArray Berichtsinhalt(const Vergleichsbefund& befund);

// A chart that `malen` paints, as a PNG or SVG by the file's ending, at
// `groesse`, written through DateiAblegen; the German reason of a failure
// or empty.
QString DiagrammAblegen(const QString& pfad, const QSize& groesse,
                        const std::function<void(QPainter&, const QSize&)>& malen);

}  // namespace tarvello::auswertung
