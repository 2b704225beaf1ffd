/*
 * Presents rows of number statistics under the fixed columns of Zahlenspalten. A cell answers by
 * role: its text for display and accessibility, its optional figure for sorting and for callers
 * that need the value itself. Setzen replaces all rows at once under a model reset.
 */
#include "auswertung/zahlenmodell.h"

#include <limits>

namespace tarvello::auswertung {

Zahlenmodell::Zahlenmodell(QObject* eltern) : QAbstractTableModel(eltern) {}

void Zahlenmodell::Setzen(std::vector<bericht::Zahlenzeile> zeilen)
{
    beginResetModel();
    zeilen_ = std::move(zeilen);
    endResetModel();
}

int Zahlenmodell::rowCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(zeilen_.size());
}

int Zahlenmodell::columnCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(bericht::Zahlenspalten.size());
}

QVariant Zahlenmodell::data(const QModelIndex& index, int rolle) const
{
    if (!index.isValid()) return {};
    const bericht::Zelle& zelle =
        zeilen_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
    switch (rolle) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return QString::fromStdString(zelle.Text);
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    // Infinity stands in for a missing figure, so 12, none and 4 sort ascending as 4, 12, none.
    case Sortrolle: return zelle.Zahl.value_or(std::numeric_limits<double>::infinity());
    case Zahlrolle: return zelle.Zahl ? QVariant(*zelle.Zahl) : QVariant();
    default: return {};
    }
}

QVariant Zahlenmodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    // Whatever is not a column's display text goes to the base class, which numbers rows from 1;
    // the range check keeps the array access below within bounds.
    if (richtung != Qt::Horizontal || rolle != Qt::DisplayRole || abschnitt < 0 ||
        abschnitt >= static_cast<int>(bericht::Zahlenspalten.size()))
        return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
    const std::string_view name = bericht::Zahlenspalten[static_cast<std::size_t>(abschnitt)];
    // A string_view need not end in a null character, so the length is passed along.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace tarvello::auswertung
