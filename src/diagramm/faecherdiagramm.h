#pragma once

#include <QRectF>
#include <QString>

#include "diagramm/skala.h"
#include "diagramm/tarvello_diagramm.h"

class QFont;
class QPainter;
class QSize;

namespace tarvello::diagramm {

// The simulator's fan: the balance over the coups across many sessions. A
// light band from the 5th to the 95th percentile, a darker one from the
// 25th to the 75th, the median as a line, the house's expectation (start
// balance - mean stake so far / 37) dashed and the start balance. A title,
// a legend, German axis labels and numbers ("1.000").
class Faecherdiagramm {
public:
    Faecherdiagramm(const TarvelloFaecher& faecher, QString titel);

    void Zeichnen(QPainter& maler, const QSize& groesse) const;

private:
    struct Aufteilung;

    Skala SaldoSkala(int hoechstens) const;
    void Legende(QPainter& maler, const Aufteilung& teile) const;
    void Achsen(QPainter& maler, const Aufteilung& teile) const;
    void Baender(QPainter& maler, const Aufteilung& teile) const;
    void Linien(QPainter& maler, const Aufteilung& teile) const;

    const TarvelloFaecher& faecher_;
    QString titel_;
};

}  // namespace tarvello::diagramm
