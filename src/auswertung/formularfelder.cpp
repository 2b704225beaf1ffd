/*
 * Builds the widgets that several forms and reports share, and fills or links them. The widgets
 * are created without a parent, so whoever asks for one has to put it into a layout or give it an
 * owner. BeschriftungenVerbinden works on a finished form layout and therefore belongs after its
 * last row.
 */
#include "auswertung/formularfelder.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QTableView>

namespace tarvello::auswertung {

QComboBox* Spielefeld()
{
    auto* spiele = new QComboBox;
    // The second argument is the item data, the value code reads and searches for; the first is
    // display text and can be reworded without touching stored or passed values.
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
    // The view does not take ownership of the model, which has to be kept alive elsewhere.
    tabelle->setModel(modell);
    tabelle->setAccessibleName(name);
    tabelle->verticalHeader()->hide();
    tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle->setTabKeyNavigation(false);
    // Label and figure as wide as their texts, the remark takes the rest.
    tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Stretching overrides the resize mode for the last column, so it fills the width left over.
    tabelle->horizontalHeader()->setStretchLastSection(true);
    // The hidden vertical header still governs the row heights, so rows grow with their contents.
    tabelle->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return tabelle;
}

QLabel* Absatzfeld(const QString& name)
{
    auto* feld = new QLabel;
    feld->setAccessibleName(name);
    feld->setWordWrap(true);
    // Without this, Qt would guess the format and could read characters such as "<" in a paragraph
    // as markup.
    feld->setTextFormat(Qt::PlainText);
    feld->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return feld;
}

// Replaces whatever the label showed before; an empty list clears it.
void AbsaetzeZeigen(QLabel* feld, const std::vector<std::string>& absaetze)
{
    QStringList zeilen;
    for (const std::string& absatz : absaetze) zeilen << QString::fromStdString(absatz);
    feld->setText(zeilen.join(QLatin1Char('\n')));
}

void BeschriftungenVerbinden(QFormLayout* felder)
{
    for (int zeile = 0; zeile < felder->rowCount(); ++zeile) {
        QLayoutItem* beschriftung = felder->itemAt(zeile, QFormLayout::LabelRole);
        QLayoutItem* feld = felder->itemAt(zeile, QFormLayout::FieldRole);
        // Rows lacking either part, such as one widget spanning both columns, have nothing to
        // link.
        if (!beschriftung || !feld) continue;
        // Null when the field side holds a layout instead of a widget.
        QWidget* ziel = feld->widget();
        // A row of several widgets: the first of them.
        if (!ziel && feld->layout() && feld->layout()->count() > 0) ziel = feld->layout()->itemAt(0)->widget();
        if (auto* text = qobject_cast<QLabel*>(beschriftung->widget()); text && ziel) text->setBuddy(ziel);
    }
}

}  // namespace tarvello::auswertung
