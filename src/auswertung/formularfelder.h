#pragma once

#include <QString>
#include <string>
#include <vector>

class QAbstractItemModel;
class QComboBox;
class QFormLayout;
class QLabel;
class QTableView;

namespace tarvello::auswertung {

// The pieces every page builds alike.

// The game selection: its items show the games in words and carry the
// spelling of tarvello-sim's --spiele ("2/3", "favoriten", …) as data.
QComboBox* Spielefeld();

// A read-only table over `modell` for a report, with its accessible name;
// Tab leaves it, the arrow keys move inside.
QTableView* Tabellenansicht(QAbstractItemModel* modell, const QString& name);

// The paragraphs a report writes under its figures, shown under a table
// with their accessible name; selectable, so that a sentence can be
// copied.
QLabel* Absatzfeld(const QString& name);
// Shows `absaetze` in `feld`, a line each.
void AbsaetzeZeigen(QLabel* feld, const std::vector<std::string>& absaetze);

// Each label of `felder` moves the focus to its field (its & key).
void BeschriftungenVerbinden(QFormLayout* felder);

}  // namespace tarvello::auswertung
