#pragma once

#include "auswertung/ergebnisdiagramm.h"
#include "auswertung/vergleichsbefund.h"

namespace tarvello::auswertung {

// The chart of the last comparison: each variant's median and its 25-75 %
// band, a legend by the settings.
class Vergleichsdiagrammfeld : public Ergebnisdiagramm<Vergleichsbefund> {
    Q_OBJECT
public:
    explicit Vergleichsdiagrammfeld(QWidget* eltern = nullptr);
};

}  // namespace tarvello::auswertung
