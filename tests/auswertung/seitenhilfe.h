#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>

namespace tarvello::auswertung {
class Auswertungsfenster;
class Seite;
}

// What the tests of the window do alike: fill a page's fields by their
// names, start a run and wait for its end, run the command-line tools.

// Points QSettings and the runtime folder at folders of the test's own, so
// that no test reads or writes the user's settings; for initTestCase.
void Testumgebung(const QString& ordner);

// Sets each field named (for screen readers) in `werte` to its text: a
// line edit its text, a choice the item whose data is the text.
void Ausfuellen(QWidget& seite, const QList<std::pair<QString, QString>>& werte);

// The widget of type Feld named `name`, or nullptr.
template <typename Feld>
Feld* FeldNamens(QWidget& seite, const QString& name)
{
    for (Feld* feld : seite.findChildren<Feld*>())
        if (feld->accessibleName() == name) return feld;
    return nullptr;
}

// Calls `starten` and waits until the page's run has ended, whatever its
// outcome; false when it did not start or did not end within minutes.
bool StartenUndWarten(tarvello::auswertung::Seite& seite, const std::function<bool()>& starten);

// Saves the log of the page shown as `pfad` and waits for the end: true
// when it was written; the reason of a failure in `meldung` (a message box
// shows it as well: answer it with MeldungBeantworten).
bool ProtokollSchreiben(tarvello::auswertung::Auswertungsfenster& fenster, const QString& pfad,
                        QString* meldung = nullptr);

// A command-line tool of the build (TARVELLO_REPLAY, TARVELLO_SIM,
// TARVELLO_AUSWERTUNG) with `argumente`: its exit status, output and
// error, through the project's program-run helper.
struct Werkzeuglauf {
    int Status = -1;
    QByteArray Aus;
    QByteArray Fehler;
};
Werkzeuglauf Werkzeug(const char* programm, const QStringList& argumente);

// The message of tarvello-sim for `argumente`, as a window shows it: without
// the program's name and the hint at --help, the option `option` named as
// the field `feld` (when given).
QString SimMeldung(const QStringList& argumente, const QString& option = {}, const QString& feld = {});

// The bytes of a file; empty when it cannot be read.
QByteArray Inhalt(const QString& pfad);
// Writes `inhalt` as the file `name` in `ordner` and returns its path.
QString DateiAnlegen(const QString& ordner, const QString& name, const std::string& inhalt);

// A casino's list: numbers from a fixed generator, eight to a line, with a
// run of one number at the 300th that a fair wheel almost never gives (the
// data warning).
std::string Zahlenliste(int zahlen);
