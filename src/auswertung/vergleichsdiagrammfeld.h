#pragma once

#include <QWidget>
#include <memory>

namespace tarvello::auswertung {

class Vergleichsbefund;

// The comparison chart of the last comparison (each variant's median and
// its 25-75 % band, a legend by the settings), drawn by the chart drawing
// library at the widget's size, as the chart module draws it into a file.
class Vergleichsdiagrammfeld : public QWidget {
    Q_OBJECT
public:
    explicit Vergleichsdiagrammfeld(QWidget* eltern = nullptr);

    void Zeigen(std::shared_ptr<const Vergleichsbefund> befund);
    // Paints the chart as shown into a picture of `groesse` (the export).
    void Malen(QPainter& maler, const QSize& groesse) const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    std::shared_ptr<const Vergleichsbefund> befund_;
};

}  // namespace tarvello::auswertung
