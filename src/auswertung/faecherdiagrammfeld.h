#pragma once

#include <QString>

#include "auswertung/ergebnisdiagramm.h"
#include "auswertung/simulationsbefund.h"

namespace tarvello::auswertung {

// The fan chart of the last simulation; under the mouse a readout of the
// coup and the fan's values there.
class Faecherdiagrammfeld : public Ergebnisdiagramm<Simulationsbefund> {
    Q_OBJECT
public:
    using Ergebnisdiagramm::Ergebnisdiagramm;

    QString Ablesung(int x) const override;
};

}  // namespace tarvello::auswertung
