/*
 * Shows the lines of a report block in three fixed columns, one row per Posten. Setzen replaces
 * the whole content, and the views then ask for it cell by cell through data. The texts come ready
 * from the report, so nothing is formatted here; the figures behind them travel beside the texts
 * under a role of their own.
 */
#include "auswertung/postenmodell.h"

#include <QVariantMap>
#include <array>

namespace tarvello::auswertung {
namespace {

const std::array<QString, 3> Spalten{QStringLiteral("Posten"), QStringLiteral("Wert"), QStringLiteral("Bemerkung")};

QVariantMap Kennwerte(const bericht::Posten& posten)
{
    QVariantMap werte;
    // A figure without a value keeps its key, so a reader can tell "missing" from "not part of
    // this row". If a key came twice, the later one would replace the earlier.
    for (const bericht::Kennwert& k : posten.Werte)
        werte.insert(QString::fromStdString(k.Schluessel), k.Zahl ? QVariant(*k.Zahl) : QVariant());
    return werte;
}

}  // namespace

Postenmodell::Postenmodell(QObject* eltern) : QAbstractTableModel(eltern) {}

void Postenmodell::Setzen(std::vector<bericht::Posten> posten)
{
    // The exchange has to lie between begin and end: views drop their indexes and selection then,
    // and would otherwise hold rows that are gone.
    beginResetModel();
    posten_ = std::move(posten);
    endResetModel();
}

int Postenmodell::rowCount(const QModelIndex& eltern) const
{
    // A valid parent is a cell, and cells have no children in a table.
    return eltern.isValid() ? 0 : static_cast<int>(posten_.size());
}

int Postenmodell::columnCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(Spalten.size());
}

QVariant Postenmodell::data(const QModelIndex& index, int rolle) const
{
    if (!index.isValid()) return {};
    const bericht::Posten& p = posten_[static_cast<std::size_t>(index.row())];
    // Answered before the column is looked at: any cell of a row gives the figures of the whole
    // row.
    if (rolle == Kennwertrolle) return Kennwerte(p);
    if (rolle == Qt::TextAlignmentRole && index.column() == 1)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (rolle != Qt::DisplayRole && rolle != Qt::AccessibleTextRole) return {};
    switch (index.column()) {
    case 0: return QString::fromStdString(p.Name);
    case 1: return QString::fromStdString(p.Wert);
    default: return QString::fromStdString(p.Bemerkung);
    }
}

QVariant Postenmodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    // Row headings and other roles are left to Qt, which numbers the rows from 1.
    if (richtung != Qt::Horizontal || rolle != Qt::DisplayRole || abschnitt < 0 ||
        abschnitt >= static_cast<int>(Spalten.size()))
        return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
    return Spalten[static_cast<std::size_t>(abschnitt)];
}

}  // namespace tarvello::auswertung
