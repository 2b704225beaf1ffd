#pragma once

#include <memory>

#include "auswertung/diagrammfeld.h"

namespace tarvello::auswertung {

class Vergleichsbefund;

// The chart of the last comparison: each variant's median and its 25-75 %
// band, a legend by the settings.
class Vergleichsdiagrammfeld : public Diagrammfeld {
    Q_OBJECT
public:
    explicit Vergleichsdiagrammfeld(QWidget* eltern = nullptr);

    void Zeigen(std::shared_ptr<const Vergleichsbefund> befund);
    QString Titel() const override;
    void Malen(QPainter& maler, const QSize& groesse) const override;

private:
    std::shared_ptr<const Vergleichsbefund> befund_;
};

}  // namespace tarvello::auswertung
