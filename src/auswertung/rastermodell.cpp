/*
 * Puts a finished report table before Qt's views without working on its texts. The head alone
 * decides the number of columns, the rows may differ from it in length, and a new table replaces
 * the old one as a whole.
 */
#include "auswertung/rastermodell.h"

#include <utility>

namespace tarvello::auswertung {

Rastermodell::Rastermodell(QObject* eltern) : QAbstractTableModel(eltern) {}

void Rastermodell::Setzen(bericht::Rastertabelle tabelle)
{
    // A full reset, since the next table may have other columns as well as other rows.
    beginResetModel();
    tabelle_ = std::move(tabelle);
    endResetModel();
}

int Rastermodell::rowCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(tabelle_.Zeilen.size());
}

int Rastermodell::columnCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(tabelle_.Kopf.size());
}

QVariant Rastermodell::data(const QModelIndex& index, int rolle) const
{
    if (!index.isValid() || (rolle != Qt::DisplayRole && rolle != Qt::TextAlignmentRole)) return {};
    if (rolle == Qt::TextAlignmentRole)
        return index.column() == 0 ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    const std::vector<std::string>& zeile = tabelle_.Zeilen[static_cast<std::size_t>(index.row())];
    const auto spalte = static_cast<std::size_t>(index.column());
    // A row shorter than the head is filled up with empty cells: with five headings and three
    // texts, columns 3 and 4 stay blank.
    return spalte < zeile.size() ? QString::fromStdString(zeile[spalte]) : QString();
}

QVariant Rastermodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung != Qt::Horizontal || rolle != Qt::DisplayRole) return {};
    return QString::fromStdString(tabelle_.Kopf[static_cast<std::size_t>(abschnitt)]);
}

}  // namespace tarvello::auswertung
