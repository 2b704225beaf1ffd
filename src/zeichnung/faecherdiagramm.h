#pragma once

#include <QRectF>
#include <QString>

#include "zeichnung/diagrammrahmen.h"
#include "zeichnung/diagrammdaten.h"

class QPainter;
class QSize;

namespace tarvello::zeichnung {

// The simulator's fan: the balance over the coups across many sessions. A
// light band from the 5th to the 95th percentile, a darker one from the
// 25th to the 75th, the median as a line, the house's expectation (start
// balance - mean stake so far / 37) dashed and the start balance; in the
// frame both charts share (title, legend, axes).
class Faecherdiagramm {
public:
    Faecherdiagramm(const TarvelloFaecher& faecher, QString titel);

    void Zeichnen(QPainter& maler, const QSize& groesse) const;
    // Where the plot lies in a picture of `groesse` (for a readout under
    // the mouse).
    QRectF Flaeche(const QSize& groesse) const;

private:
    void Einteilen(Diagrammrahmen& rahmen) const;
    void Baender(QPainter& maler, const Diagrammrahmen& rahmen) const;
    void Linien(QPainter& maler, const Diagrammrahmen& rahmen) const;

    const TarvelloFaecher& faecher_;
    QString titel_;
};

}  // namespace tarvello::zeichnung
