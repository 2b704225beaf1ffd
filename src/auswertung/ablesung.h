#pragma once

#include <QRectF>
#include <QString>

class QFont;
class QPainter;

namespace tarvello::auswertung {

// A chart's readout under the mouse, alike in every chart of the window: a
// dotted line through the plot `flaeche` at the pixel column `x` and `text`
// in a box at the plot's top left corner.
void AblesungZeichnen(QPainter& maler, const QRectF& flaeche, int x, const QString& text, const QFont& schrift);

}  // namespace tarvello::auswertung
