#pragma once

#include <QLineEdit>
#include <QString>
#include <cstdint>

#include "rahmen/ganzzahlwert.h"

class QAbstractItemModel;
class QComboBox;
class QFormLayout;
class QTableView;

namespace tarvello::auswertung {

// The pieces both pages build alike.

// The game selection: its items show the games in words and carry the
// spelling of tarvello-sim's --spiele ("2/3", "favoriten", …) as data.
QComboBox* Spielefeld();

// A read-only table over `modell` for a report, with its accessible name;
// Tab leaves it, the arrow keys move inside.
QTableView* Tabellenansicht(QAbstractItemModel* modell, const QString& name);

// A field for a number, named for screen readers and for the messages
// about its value.
QLineEdit* Zahlenfeld(const QString& name, const QString& vorgabe = {});

// A whole number of a field, checked as tarvello-sim checks its option:
// throws rahmen::Werkzeugfehler naming the field.
template <typename Zahl>
Zahl Feldwert(const QLineEdit* feld, Zahl kleinste, Zahl groesste)
{
    return rahmen::GanzzahlLesen<Zahl>(feld->accessibleName().toStdString(), feld->text().toStdString(), kleinste,
                                       groesste);
}

// Each label of `felder` moves the focus to its field (its & key).
void BeschriftungenVerbinden(QFormLayout* felder);

// How far a run of many sessions is: "1.200 von 10.000 Sitzungen, 2.345.678
// Coups/s, noch etwa 12 s", from the sessions done, the coups each of them
// plays and the seconds since the start.
QString Laufstand(std::uint64_t fertig, std::uint64_t sitzungen, double coupsJeSitzung, double sekunden);

}  // namespace tarvello::auswertung
