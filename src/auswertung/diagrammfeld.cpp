/*
 * Paints a chart widget from what a subclass supplies through Titel and Malen. An empty title
 * stands for having no chart and selects the placeholder, both on screen and in the accessible
 * description. Mouse events only store the column in maus_ and ask for a repaint; the readout is
 * then drawn during painting.
 */
#include "auswertung/diagrammfeld.h"

#include <QMouseEvent>
#include <QPainter>

#include "auswertung/ablesung.h"

namespace tarvello::auswertung {

Diagrammfeld::Diagrammfeld(const QString& name, const QString& platzhalter, QWidget* eltern)
    : QWidget(eltern), platzhalter_(platzhalter)
{
    setMinimumSize(320, 200);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    setAccessibleName(name);
    setAccessibleDescription(platzhalter);
}

QString Diagrammfeld::Ablesung(int) const { return {}; }

QRectF Diagrammfeld::Flaeche() const { return {}; }

QByteArray Diagrammfeld::Bilddatei(zeichnung::Bildformat format, const QSize& groesse) const
{
    // Zeichnen and Hinweise are bypassed, so the mouse readout stays out of the file.
    return zeichnung::Bilddatei(format, groesse, Titel(), [&](QPainter& maler) { Malen(maler, groesse); });
}

void Diagrammfeld::Erneuert()
{
    setAccessibleDescription(Titel().isEmpty() ? platzhalter_ : Titel());
    update();
}

void Diagrammfeld::Zeichnen(QPainter& maler) { Malen(maler, size()); }

void Diagrammfeld::Hinweise(QPainter& maler)
{
    // Column 0 counts as a position; -1 does not.
    const QString text = maus_ >= 0 ? Ablesung(maus_) : QString();
    if (!text.isEmpty()) AblesungZeichnen(maler, Flaeche(), maus_, text, font());
}

void Diagrammfeld::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    if (Titel().isEmpty()) {
        maler.fillRect(rect(), palette().base());
        maler.setPen(palette().color(QPalette::PlaceholderText));
        maler.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, platzhalter_);
        return;
    }
    Zeichnen(maler);
    Hinweise(maler);
}

void Diagrammfeld::mouseMoveEvent(QMouseEvent* ereignis)
{
    maus_ = static_cast<int>(ereignis->position().x());
    update();
}

void Diagrammfeld::leaveEvent(QEvent*)
{
    maus_ = -1;
    update();
}

}  // namespace tarvello::auswertung
