#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

namespace tarvello::auswertung {

class Simulationsbefund;

// The fan chart of the last simulation, drawn by the chart drawing library
// at the widget's size, as the chart module draws it into a file. Under the
// mouse a readout of the coup and the fan's values there.
class Faecherdiagrammfeld : public QWidget {
    Q_OBJECT
public:
    explicit Faecherdiagrammfeld(QWidget* eltern = nullptr);

    void Zeigen(std::shared_ptr<const Simulationsbefund> befund);
    // Paints the chart as shown into a picture of `groesse` (the export).
    void Malen(QPainter& maler, const QSize& groesse) const;
    // The readout for the pixel column `x`; empty outside the plot.
    QString Ablesung(int x) const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;

private:
    std::shared_ptr<const Simulationsbefund> befund_;
    int maus_ = -1;  // pixel column under the mouse, -1: none
};

}  // namespace tarvello::auswertung
