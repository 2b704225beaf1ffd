#pragma once

#include <QWidget>
#include <memory>

namespace tarvello::auswertung {

class Simulationsbefund;

// The fan chart of the last simulation, drawn by the chart drawing library
// at the widget's size, as the chart module draws it into a file.
class Faecherdiagrammfeld : public QWidget {
    Q_OBJECT
public:
    explicit Faecherdiagrammfeld(QWidget* eltern = nullptr);

    void Zeigen(std::shared_ptr<const Simulationsbefund> befund);
    // Paints the chart as shown into a picture of `groesse` (the export).
    void Malen(QPainter& maler, const QSize& groesse) const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    std::shared_ptr<const Simulationsbefund> befund_;
};

}  // namespace tarvello::auswertung
