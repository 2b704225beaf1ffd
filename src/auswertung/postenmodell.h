#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "bericht/posten.h"

namespace tarvello::auswertung {

// The lines of a report block ("Das System", "Die Permanenz") as a table:
// label, figure, remark, in the words of the text report. Each row also
// carries its figures by their JSON keys (Kennwertrolle: a QVariantMap from
// key to number, a missing figure as an invalid QVariant), for a program or
// a test that reads the table.
class Postenmodell : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int Kennwertrolle = Qt::UserRole + 1;

    explicit Postenmodell(QObject* eltern = nullptr);

    void Setzen(std::vector<bericht::Posten> posten);

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;

private:
    std::vector<bericht::Posten> posten_;
};

}  // namespace tarvello::auswertung
