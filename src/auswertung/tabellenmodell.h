#pragma once

#include <QAbstractTableModel>

#include "bericht/textsatz.h"

namespace tarvello::auswertung {

// A table of a report (a comparison's or a map's) as the text report lays
// it out: its columns' headings, a row each, the first column a label and
// the others figures, each cell with its mark as the text report sets it.
class Tabellenmodell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit Tabellenmodell(QObject* eltern = nullptr);

    void Setzen(bericht::Berichtstabelle tabelle);

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;

private:
    bericht::Berichtstabelle tabelle_;
};

}  // namespace tarvello::auswertung
