#pragma once

#include "auswertung/ergebnisdiagramm.h"
#include "auswertung/rasterbefund.h"

namespace tarvello::auswertung {

// The chart of the last map, as tarvello-sim --raster --diagramm draws it:
// one axis as the expected and the measured result with their 95 % bands,
// two as a heat map with the values in the cells.
class Rasterdiagrammfeld : public Ergebnisdiagramm<Rasterbefund> {
    Q_OBJECT
public:
    explicit Rasterdiagrammfeld(QWidget* eltern = nullptr);
};

}  // namespace tarvello::auswertung
