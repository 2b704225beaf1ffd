#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <memory>

#include "auswertung/backtestbefund.h"
#include "auswertung/ergebnisdiagramm.h"

namespace tarvello::auswertung {

// The balance chart of a backtest. Under the mouse a readout of the coups,
// the balance and the house's expectation there; a drag across the plot
// asks for that range of coups (BereichGewaehlt), a double-click for the
// whole permanence again.
class Saldodiagrammfeld : public Ergebnisdiagramm<Backtestbefund> {
    Q_OBJECT
public:
    Saldodiagrammfeld(const QString& name, const QString& platzhalter, QWidget* eltern = nullptr);

    // The result's chart with the picture drawn with it.
    void Zeigen(std::shared_ptr<const Backtestbefund> befund);
    QString Ablesung(int x) const override;
    // The coup at the pixel column `x`, within the coups shown.
    std::int64_t CoupBei(int x) const;

signals:
    void BereichGewaehlt(std::int64_t von, std::int64_t bis);
    void GanzerVerlaufGewuenscht();

protected:
    void Zeichnen(QPainter& maler) override;
    void Hinweise(QPainter& maler) override;
    QRectF Flaeche() const override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;

private:
    // The chart as last drawn: the readout and the drag repaint often, the
    // chart itself only for new data or a new size.
    QImage bild_;
    QRectF flaeche_;
    int ziehen_ = -1;  // where a drag began, -1: none
};

}  // namespace tarvello::auswertung
