/*
 * Helpers that drive the window's pages and the command-line tools from a test. Fields are found
 * by accessible name, and runs are awaited through the signals that report their end. Testumgebung
 * comes first, before any settings object exists, because the paths it sets do not reach objects
 * already made.
 */
#include "seitenhilfe.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QDir>
#include <vector>

#include "auswertung/auswertungsfenster.h"
#include "auswertung/seite.h"
#include "support/programmlauf.h"

void Testumgebung(const QString& ordner)
{
    QStandardPaths::setTestModeEnabled(true);
    // The path below is set for the INI format alone, so settings opened without a format must
    // default to it.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QDir(ordner).filePath("einstellungen"));
    // As on a desktop, for the programs the tests start: else Qt warns about
    // the missing runtime folder. Private to its owner, as Qt wants it.
    const QString laufzeit = QDir(ordner).filePath("laufzeit");
    QDir().mkpath(laufzeit);
    QFile::setPermissions(laufzeit, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", laufzeit.toLocal8Bit());
}

void Ausfuellen(QWidget& seite, const QList<std::pair<QString, QString>>& werte)
{
    for (const auto& [name, wert] : werte) {
        if (auto* feld = FeldNamens<QLineEdit>(seite, name)) feld->setText(wert);
        // findData gives -1 for data the choice does not have, which leaves nothing selected.
        if (auto* wahl = FeldNamens<QComboBox>(seite, name)) wahl->setCurrentIndex(wahl->findData(wert));
    }
}

bool StartenUndWarten(tarvello::auswertung::Seite& seite, const std::function<bool()>& starten)
{
    // The spy must exist before the start: a run may end within starten(), and wait() would then
    // sit out its five minutes for a second signal. The count is therefore looked at first.
    QSignalSpy beendet(&seite, &tarvello::auswertung::Seite::Beendet);
    return starten() && (beendet.size() > 0 || beendet.wait(300000));
}

bool ProtokollSchreiben(tarvello::auswertung::Auswertungsfenster& fenster, const QString& pfad, QString* meldung)
{
    using tarvello::auswertung::Auswertungsfenster;
    QSignalSpy beendet(&fenster, &Auswertungsfenster::ProtokollBeendet);
    if (!fenster.ProtokollSpeichern(pfad) || (beendet.isEmpty() && !beendet.wait(300000))) return false;
    // The signal carries whether the log was written, then the reason if it was not.
    if (meldung) *meldung = beendet.front().at(1).toString();
    return beendet.front().at(0).toBool();
}

Werkzeuglauf Werkzeug(const char* programm, const QStringList& argumente)
{
    std::vector<std::string> liste;
    for (const QString& argument : argumente) liste.push_back(argument.toStdString());
    const Programmlauf lauf = Programmlauf::Starten(programm, liste);
    return {lauf.Status, QByteArray::fromStdString(lauf.Ausgabe), QByteArray::fromStdString(lauf.Fehler)};
}

QString SimMeldung(const QStringList& argumente, const QString& option, const QString& feld)
{
    QString meldung = QString::fromUtf8(Werkzeug(TARVELLO_SIM, argumente).Fehler.trimmed())
                          .remove(QStringLiteral("tarvello-sim: "))
                          .remove(QStringLiteral(" (Hilfe: tarvello-sim --help)"));
    // Only the option with its colon is replaced; the same word elsewhere in the message stays.
    if (!option.isEmpty()) meldung.replace(option + QLatin1Char(':'), feld + QLatin1Char(':'));
    return meldung;
}

QByteArray Inhalt(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

QString DateiAnlegen(const QString& ordner, const QString& name, const std::string& inhalt)
{
    const QString pfad = QDir(ordner).filePath(name);
    QFile datei(pfad);
    // qFatal ends the test program, so no test goes on without its input file.
    if (!datei.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(pfad));
    datei.write(inhalt.data(), static_cast<qint64>(inhalt.size()));
    // Leaving the function destroys datei, which flushes and closes it before the caller can open
    // the path.
    return pfad;
}

std::string Zahlenliste(int zahlen)
{
    std::string text;
    // The fixed start value makes each call yield the same numbers, a shorter list being the
    // beginning of a longer one.
    std::uint32_t x = 12345;
    for (int i = 0; i < zahlen; ++i) {
        x = x * 1103515245u + 12345u;
        // The upper 16 bits are used because the low bits of such a generator repeat after short
        // periods; % 37 brings them to 0 to 36. Indices 300 to 307 become 17, so the run is
        // complete only from 308 numbers on. x advances during the run too.
        const unsigned zahl = i >= 300 && i < 308 ? 17 : (x >> 16) % 37;
        text += std::to_string(zahl) + (i % 8 == 7 ? "\n" : ", ");
    }
    return text + "\n";
}
