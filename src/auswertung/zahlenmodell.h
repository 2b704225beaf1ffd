#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "bericht/statistikposten.h"

namespace tarvello::auswertung {

// The table of the 37 numbers (count, share, coups since, longest absence)
// in the text report's words. Sortrolle gives each cell a number to sort
// by, a number that never fell ("nie") behind all others; Zahlrolle the
// figure itself, an invalid QVariant where the report has none.
class Zahlenmodell : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int Sortrolle = Qt::UserRole + 1;
    static constexpr int Zahlrolle = Qt::UserRole + 2;

    explicit Zahlenmodell(QObject* eltern = nullptr);

    void Setzen(std::vector<bericht::Zahlenzeile> zeilen);

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;

private:
    std::vector<bericht::Zahlenzeile> zeilen_;
};

}  // namespace tarvello::auswertung
