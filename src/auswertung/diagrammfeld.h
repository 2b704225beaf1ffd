#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>

#include "zeichnung/bilddatei.h"

namespace tarvello::auswertung {

// What every chart of the window shares: the chart drawn by the drawing
// library at the widget's size, as the chart module draws it into a file; a
// placeholder saying what to do until there is one; a readout under the
// mouse where the chart has one; and the picture file of the chart as
// shown, made by the library's own image maker.
class Diagrammfeld : public QWidget {
    Q_OBJECT
public:
    // `name` for screen readers, `platzhalter` shown until there is a chart.
    Diagrammfeld(const QString& name, const QString& platzhalter, QWidget* eltern = nullptr);

    // The chart's title as it stands above it (and in an SVG file); empty
    // while there is no chart.
    virtual QString Titel() const = 0;
    // Paints the chart into a picture of `groesse`.
    virtual void Malen(QPainter& maler, const QSize& groesse) const = 0;
    // The readout for the pixel column `x`; empty outside the plot, and
    // for a chart without one.
    virtual QString Ablesung(int x) const;

    // The chart as the file of `format` at `groesse`, titled as shown.
    // Throws zeichnung::Diagrammfehler with the library's German reason
    // when the picture cannot be made.
    QByteArray Bilddatei(zeichnung::Bildformat format, const QSize& groesse) const;

protected:
    // After new data: the description for screen readers, and a repaint.
    void Erneuert();
    // Draws the chart onto the widget; a chart that keeps a picture of
    // itself draws that.
    virtual void Zeichnen(QPainter& maler);
    // What is drawn over the chart: the readout at the mouse.
    virtual void Hinweise(QPainter& maler);
    // The plot at the widget's size, where the readout's line stands.
    virtual QRectF Flaeche() const;
    // The pixel column under the mouse, -1: none.
    int Maus() const { return maus_; }

    void paintEvent(QPaintEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;

private:
    QString platzhalter_;
    int maus_ = -1;
};

}  // namespace tarvello::auswertung
