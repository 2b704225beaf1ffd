#pragma once

#include <QAbstractTableModel>

#include "bericht/vergleichsbericht.h"

namespace tarvello::auswertung {

// A table of a comparison as the text report lays it out: the label, then
// a column per variant headed by its settings, in the words and figures of
// the report.
class Vergleichsmodell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit Vergleichsmodell(QObject* eltern = nullptr);

    void Setzen(bericht::Vergleichstabelle tabelle);

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;

private:
    bericht::Vergleichstabelle tabelle_;
};

}  // namespace tarvello::auswertung
