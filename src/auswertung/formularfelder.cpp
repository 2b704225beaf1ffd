#include "auswertung/formularfelder.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTableView>

namespace tarvello::auswertung {

QComboBox* Spielefeld()
{
    auto* spiele = new QComboBox;
    spiele->addItem(QStringLiteral("2/3 Gesetz"), QStringLiteral("2/3"));
    spiele->addItem(QStringLiteral("Favoritenspiel"), QStringLiteral("favoriten"));
    spiele->addItem(QStringLiteral("2/3 Gesetz und Favoritenspiel"), QStringLiteral("2/3,favoriten"));
    spiele->addItem(QStringLiteral("keines"), QStringLiteral("keine"));
    spiele->setAccessibleName(QStringLiteral("Spiele"));
    return spiele;
}

QTableView* Tabellenansicht(QAbstractItemModel* modell, const QString& name)
{
    auto* tabelle = new QTableView;
    tabelle->setModel(modell);
    tabelle->setAccessibleName(name);
    tabelle->verticalHeader()->hide();
    tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle->setTabKeyNavigation(false);
    // Label and figure as wide as their texts, the remark takes the rest.
    tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabelle->horizontalHeader()->setStretchLastSection(true);
    tabelle->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return tabelle;
}

}  // namespace tarvello::auswertung
