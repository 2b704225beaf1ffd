#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

namespace tarvello::auswertung {

class Backtestbefund;

// The balance chart of a backtest, drawn by the chart drawing library at
// the widget's size, as the chart module draws it into a file. Under the
// mouse a readout of the coups, the balance and the house's expectation
// there; a drag across the plot asks for that range of coups
// (BereichGewaehlt), a double-click for the whole permanence again.
class Saldodiagrammfeld : public QWidget {
    Q_OBJECT
public:
    explicit Saldodiagrammfeld(QWidget* eltern = nullptr);

    void Zeigen(std::shared_ptr<const Backtestbefund> befund);
    const std::shared_ptr<const Backtestbefund>& Befund() const { return befund_; }
    // Paints the chart as shown into a picture of `groesse` (the export).
    void Malen(QPainter& maler, const QSize& groesse) const;
    // The readout for the pixel column `x`; empty outside the plot.
    QString Ablesung(int x) const;
    // The coup at the pixel column `x`, within the coups shown.
    std::int64_t CoupBei(int x) const;

signals:
    void BereichGewaehlt(std::int64_t von, std::int64_t bis);
    void GanzerVerlaufGewuenscht();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;

private:
    QRectF Flaeche() const;
    void Hinweise(QPainter& maler) const;

    std::shared_ptr<const Backtestbefund> befund_;
    // The chart as last drawn: the readout and the drag repaint often, the
    // chart itself only for new data or a new size.
    QImage bild_;
    QRectF flaeche_;
    int maus_ = -1;     // pixel column under the mouse, -1: none
    int ziehen_ = -1;   // where a drag began, -1: none
};

}  // namespace tarvello::auswertung
