/*
 * Feeds a flat report table to Qt views. Setzen swaps the whole table in under a model reset,
 * which makes views drop their old indexes; after that, counts, cell texts and headings are read
 * straight from the stored table.
 */
#include "auswertung/tabellenmodell.h"

#include <utility>

namespace tarvello::auswertung {

Tabellenmodell::Tabellenmodell(QObject* eltern) : QAbstractTableModel(eltern) {}

void Tabellenmodell::Setzen(bericht::Berichtstabelle tabelle)
{
    beginResetModel();
    tabelle_ = std::move(tabelle);
    endResetModel();
}

int Tabellenmodell::rowCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(tabelle_.Zeilen.size());
}

int Tabellenmodell::columnCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(tabelle_.Spalten.size());
}

QVariant Tabellenmodell::data(const QModelIndex& index, int rolle) const
{
    if (!index.isValid() || (rolle != Qt::DisplayRole && rolle != Qt::TextAlignmentRole)) return {};
    if (rolle == Qt::TextAlignmentRole)
        return index.column() == 0 ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    const std::vector<bericht::Tabellenzelle>& zeile = tabelle_.Zeilen[static_cast<std::size_t>(index.row())];
    const auto spalte = static_cast<std::size_t>(index.column());
    // A row may hold fewer cells than there are columns: with 3 cells under 5 columns, columns 3
    // and 4 come out as empty text instead of reading past the row.
    return spalte < zeile.size()
               ? QString::fromStdString(bericht::Zellentext(zeile[spalte], tabelle_.Spalten[spalte]))
               : QString();
}

QVariant Tabellenmodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung != Qt::Horizontal || rolle != Qt::DisplayRole) return {};
    return QString::fromStdString(tabelle_.Spalten[static_cast<std::size_t>(abschnitt)].Kopf);
}

}  // namespace tarvello::auswertung
