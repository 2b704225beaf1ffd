#pragma once

#include <QByteArray>
#include <QString>

namespace tarvello::auswertung {

// Writes `inhalt` as the file `pfad`, whole or not at all: an existing file
// stays as it was when anything fails. Returns the German reason of a
// failure, empty on success. Every export of the window goes through here.
QString DateiAblegen(const QString& pfad, const QByteArray& inhalt);

// Why `pfad` cannot be written, in the words of DateiAblegen; empty when it
// can, as far as can be told before writing. For a check before long work,
// so that its result is not lost at the end.
QString AblageHindernis(const QString& pfad);

}  // namespace tarvello::auswertung
