/*
 * Draws the line before the box, so the text stays readable where the two cross.
 */
#include "auswertung/ablesung.h"

#include <QFontMetrics>
#include <QPainter>

namespace tarvello::auswertung {

void AblesungZeichnen(QPainter& maler, const QRectF& flaeche, int x, const QString& text, const QFont& schrift)
{
    maler.setPen(QPen(QColor(90, 90, 90), 1, Qt::DotLine));
    // With antialiasing, the half pixel centres the pen on column x; a whole coordinate would
    // smear it over two columns.
    maler.drawLine(QPointF(x + 0.5, flaeche.top()), QPointF(x + 0.5, flaeche.bottom()));
    const QFontMetrics masse(schrift);
    const QRectF kasten(flaeche.left() + 6, flaeche.top() + 6, masse.horizontalAdvance(text) + 12,
                        masse.height() + 6);
    maler.setFont(schrift);
    maler.fillRect(kasten, QColor(255, 255, 255, 230));
    maler.setPen(QColor(35, 35, 35));
    maler.drawRect(kasten);
    maler.drawText(kasten, Qt::AlignCenter, text);
}

}  // namespace tarvello::auswertung
