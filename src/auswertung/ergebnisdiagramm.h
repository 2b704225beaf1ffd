#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <memory>

#include "auswertung/diagrammfeld.h"

namespace tarvello::auswertung {

// The chart of a page's result (a Backtestbefund, a Simulationsbefund, …),
// which knows its title and its chart of the drawing library: shown,
// painted and exported alike for every kind of result. A chart without a
// readout of its own (the comparison's, the map's) is this alone.
template <typename Ergebnis>
class Ergebnisdiagramm : public Diagrammfeld {
public:
    using Diagrammfeld::Diagrammfeld;

    void Zeigen(std::shared_ptr<const Ergebnis> befund)
    {
        befund_ = std::move(befund);
        Erneuert();
    }
    const std::shared_ptr<const Ergebnis>& Befund() const { return befund_; }

    QString Titel() const override { return befund_ && befund_->HatDiagramm() ? befund_->Titel() : QString(); }
    void Malen(QPainter& maler, const QSize& groesse) const override
    {
        if (!Titel().isEmpty()) befund_->Diagramm().Zeichnen(maler, groesse);
    }

protected:
    // A chart without a readout (the map's) names no plot for it.
    QRectF Flaeche() const override
    {
        if constexpr (requires(const Ergebnis& e, QSize g) { e.Diagramm().Flaeche(g); })
            return Titel().isEmpty() ? QRectF() : befund_->Diagramm().Flaeche(size());
        else
            return {};
    }

    std::shared_ptr<const Ergebnis> befund_;
};

}  // namespace tarvello::auswertung
