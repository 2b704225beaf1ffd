#pragma once

#include <QAbstractTableModel>

#include "bericht/rasterbericht.h"

namespace tarvello::auswertung {

// A table of a map as the text report lays it out: its head as the
// columns' headings, a row each, the first column a label and the others
// figures, in the words and figures of the report.
class Rastermodell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit Rastermodell(QObject* eltern = nullptr);

    void Setzen(bericht::Rastertabelle tabelle);

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;

private:
    bericht::Rastertabelle tabelle_;
};

}  // namespace tarvello::auswertung
