/*
 * Serves a comparison table to Qt views, with the row names as an extra column in front of the
 * stored values. Kopf and Werte do not count that column, so view column n reads entry n - 1 in
 * both. Setzen replaces the table under a model reset, so no view keeps indexes into the old one.
 */
#include "auswertung/vergleichsmodell.h"

namespace tarvello::auswertung {

Vergleichsmodell::Vergleichsmodell(QObject* eltern) : QAbstractTableModel(eltern) {}

void Vergleichsmodell::Setzen(bericht::Vergleichstabelle tabelle)
{
    beginResetModel();
    tabelle_ = std::move(tabelle);
    endResetModel();
}

int Vergleichsmodell::rowCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(tabelle_.Zeilen.size());
}

int Vergleichsmodell::columnCount(const QModelIndex& eltern) const
{
    // The one added is the name column: two headings in Kopf give three columns.
    return eltern.isValid() ? 0 : static_cast<int>(tabelle_.Kopf.size()) + 1;
}

QVariant Vergleichsmodell::data(const QModelIndex& index, int rolle) const
{
    if (!index.isValid() || (rolle != Qt::DisplayRole && rolle != Qt::TextAlignmentRole)) return {};
    if (rolle == Qt::TextAlignmentRole)
        return index.column() == 0 ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    const bericht::Vergleichszeile& zeile = tabelle_.Zeilen[static_cast<std::size_t>(index.row())];
    if (index.column() == 0) return QString::fromStdString(zeile.Name);
    const auto spalte = static_cast<std::size_t>(index.column() - 1);
    // With two entries in Werte, column 2 reads Werte[1] and a column 3 gives empty text.
    return spalte < zeile.Werte.size() ? QString::fromStdString(zeile.Werte[spalte]) : QString();
}

QVariant Vergleichsmodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung != Qt::Horizontal || rolle != Qt::DisplayRole) return {};
    if (abschnitt == 0) return QStringLiteral("Posten");
    return QString::fromStdString(tabelle_.Kopf[static_cast<std::size_t>(abschnitt - 1)]);
}

}  // namespace tarvello::auswertung
