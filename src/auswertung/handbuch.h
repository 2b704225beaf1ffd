#pragma once

#include <QString>
#include <QStringList>

namespace tarvello::auswertung {

// Where F1 looks for the players' handbook (index.html), in this order,
// from the folder of the program: beside it (the Windows setup and zip put
// the folder handbuch there), where the install rules put it below the
// prefix (bin/../share/tarvello/handbuch, /usr or /usr/local alike), and in
// the build tree (bin/../handbuch).
QStringList HandbuchOrte(const QString& programmordner);

// The first of those places that holds the handbook; empty when none does.
QString HandbuchFinden(const QString& programmordner);

// Opens the handbook found from `programmordner` in the browser. Returns
// the German reason when none is found (naming every place looked at) or
// the browser does not take it; empty when it opened.
QString HandbuchOeffnen(const QString& programmordner);

}  // namespace tarvello::auswertung
