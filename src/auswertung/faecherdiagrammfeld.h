#pragma once

#include <QString>
#include <memory>

#include "auswertung/diagrammfeld.h"

namespace tarvello::auswertung {

class Simulationsbefund;

// The fan chart of the last simulation; under the mouse a readout of the
// coup and the fan's values there.
class Faecherdiagrammfeld : public Diagrammfeld {
    Q_OBJECT
public:
    explicit Faecherdiagrammfeld(QWidget* eltern = nullptr);

    void Zeigen(std::shared_ptr<const Simulationsbefund> befund);
    QString Titel() const override;
    void Malen(QPainter& maler, const QSize& groesse) const override;
    QString Ablesung(int x) const override;

protected:
    QRectF Flaeche() const override;

private:
    std::shared_ptr<const Simulationsbefund> befund_;
};

}  // namespace tarvello::auswertung
