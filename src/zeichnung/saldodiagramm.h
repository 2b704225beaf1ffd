#pragma once

#include <QRectF>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "zeichnung/diagrammrahmen.h"
#include "zeichnung/diagrammdaten.h"

class QPainter;
class QSize;

namespace tarvello::zeichnung {

// The balance over the coups: per pixel column the lowest and highest
// balance, the start balance as a line, the house's expectation (start
// balance - stake so far / 37) dashed, and below the plot one lane per
// restart rule with a mark in each pixel column where it fired; in the
// frame both charts share (title, legend, axes).
class Saldodiagramm {
public:
    Saldodiagramm(const TarvelloSaldoverlauf& verlauf, QString titel);

    void Zeichnen(QPainter& maler, const QSize& groesse) const;

private:
    // The columns of the series that fall into one pixel column, merged,
    // and where its curve is drawn.
    struct Pixelspalte {
        double X = 0;
        TarvelloSaldospalte Werte{};
    };
    // One lane per restart rule, below the plot.
    using Bahnen = std::array<QRectF, TARVELLO_NEUSTARTREGELN>;

    Bahnen Einteilen(Diagrammrahmen& rahmen) const;
    std::vector<Pixelspalte> Verdichten(const QRectF& flaeche) const;
    void Bahnhintergrund(QPainter& maler, const Diagrammrahmen& rahmen, const Bahnen& bahnen) const;
    void KeineCoups(QPainter& maler, const Diagrammrahmen& rahmen) const;
    void Kurven(QPainter& maler, const Diagrammrahmen& rahmen, const std::vector<Pixelspalte>& spalten) const;
    void Neustartbahnen(QPainter& maler, const Diagrammrahmen& rahmen, const Bahnen& bahnen,
                        const std::vector<Pixelspalte>& spalten) const;

    const TarvelloSaldoverlauf& verlauf_;
    QString titel_;
};

}  // namespace tarvello::zeichnung
