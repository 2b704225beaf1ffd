#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include "zeichnung/diagrammdaten.h"
#include "zeichnung/diagrammrahmen.h"

class QPainter;
class QSize;

namespace tarvello::zeichnung {

// A map of settings. One axis: the expected result from the stake and the
// measured result per session over the setting's values, each a line with
// its 95 % band, the reference and the best cell marked. Two axes: a heat
// map of the expected result, its value (and below it the measured one,
// where the cell has room) in each cell, a colour scale beside it, the
// reference and the best cell framed.
class Rasterdiagramm {
public:
    Rasterdiagramm(const TarvelloRaster& raster, QString titel);

    void Zeichnen(QPainter& maler, const QSize& groesse) const;

private:
    void Linien(QPainter& maler, const QSize& groesse) const;
    void Band(QPainter& maler, const Diagrammrahmen& rahmen, bool gemessen, const QColor& farbe) const;
    void Linie(QPainter& maler, const Diagrammrahmen& rahmen, bool gemessen, const QColor& farbe) const;
    void Waermebild(QPainter& maler, const QSize& groesse) const;
    void Farbskala(QPainter& maler, const QRectF& feld, double tief, double hoch, double grund) const;

    const TarvelloRaster& raster_;
    QString titel_;
};

// The colour of `anteil` (0: the lowest value, 1: the highest) on the heat
// map's scale, from dark red through pale yellow to green.
QColor Waermefarbe(double anteil);

}  // namespace tarvello::zeichnung
