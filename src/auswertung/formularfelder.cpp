#include "auswertung/formularfelder.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableView>

namespace tarvello::auswertung {
namespace {

QString Dauer(double sekunden)
{
    if (sekunden < 60) return QStringLiteral("%1 s").arg(static_cast<int>(sekunden + 0.5));
    return QStringLiteral("%1 min").arg(static_cast<int>(sekunden / 60 + 0.5));
}

}  // namespace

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

QLineEdit* Zahlenfeld(const QString& name, const QString& vorgabe)
{
    auto* feld = new QLineEdit(vorgabe);
    feld->setAccessibleName(name);
    return feld;
}

void BeschriftungenVerbinden(QFormLayout* felder)
{
    for (int zeile = 0; zeile < felder->rowCount(); ++zeile)
        if (auto* beschriftung = qobject_cast<QLabel*>(felder->itemAt(zeile, QFormLayout::LabelRole)->widget()))
            beschriftung->setBuddy(felder->itemAt(zeile, QFormLayout::FieldRole)->widget());
}

QString Laufstand(std::uint64_t fertig, std::uint64_t sitzungen, double coupsJeSitzung, double sekunden)
{
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    QString text = QStringLiteral("%1 von %2 Sitzungen")
                       .arg(deutsch.toString(static_cast<qulonglong>(fertig)),
                            deutsch.toString(static_cast<qulonglong>(sitzungen)));
    if (fertig > 0 && sekunden > 0) {
        const double anteil = static_cast<double>(fertig) / static_cast<double>(sitzungen);
        const double coups = static_cast<double>(fertig) * coupsJeSitzung;
        text += QStringLiteral(", %1 Coups/s, noch etwa %2")
                    .arg(deutsch.toString(coups / sekunden, 'f', 0), Dauer(sekunden / anteil - sekunden));
    }
    return text;
}

}  // namespace tarvello::auswertung
