#pragma once

#include <QRectF>
#include <QString>

#include "zeichnung/diagrammdaten.h"
#include "zeichnung/diagrammrahmen.h"

class QPainter;
class QSize;

namespace tarvello::zeichnung {

// The variants of a comparison over the coups: for each, in a colour of
// its own, the median of the balance as a line and the band from the 25th
// to the 75th percentile, lightly, so that the bands may overlap and the
// lines stay readable; the legend names each variant by its settings.
class Vergleichsdiagramm {
public:
    Vergleichsdiagramm(const TarvelloVergleich& vergleich, QString titel);

    void Zeichnen(QPainter& maler, const QSize& groesse) const;
    QRectF Flaeche(const QSize& groesse) const;

private:
    std::vector<Legendenposten> Legende() const;
    void Einteilen(Diagrammrahmen& rahmen) const;
    void Band(QPainter& maler, const Diagrammrahmen& rahmen, const TarvelloFaecher& faecher, const QColor& farbe) const;
    void Median(QPainter& maler, const Diagrammrahmen& rahmen, const TarvelloFaecher& faecher, const QColor& farbe) const;

    const TarvelloVergleich& vergleich_;
    QString titel_;
};

// The colour of variant `index` (from 0): eight that tell apart in print.
QColor Variantenfarbe(std::size_t index);

}  // namespace tarvello::zeichnung
