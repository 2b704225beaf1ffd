#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace tarvello::rahmen {
class Ausgabe;
}

namespace tarvello::auswertung {

// Every file the window writes goes through the programs' own writer: the
// file is replaced whole or not at all (an existing file stays as it was
// when anything fails), never through a link, and the reason of a failure
// comes in German, naming the file.

// Writes `inhalt` as the file `pfad`. Returns the German reason of a
// failure, empty on success.
QString DateiAblegen(const QString& pfad, const QByteArray& inhalt);

// Writes as the file `pfad` what `schreiben` writes into the output it is
// handed, block by block as it comes, so that a file of any size costs no
// more memory than a block. Throws rahmen::Werkzeugfehler with the German
// reason, and whatever `schreiben` throws (rahmen::Abgebrochen); then the
// new file is gone and an old one keeps its bytes.
void StromAblegen(const QString& pfad, const std::function<void(rahmen::Ausgabe&)>& schreiben);

// Why `pfad` cannot be written, in the words above; empty when it can, as
// far as can be told before writing. For a check before long work, so that
// its result is not lost at the end.
QString AblageHindernis(const QString& pfad);

}  // namespace tarvello::auswertung
