#pragma once

#include <QString>
#include <QVariant>
#include <functional>

class QSettings;

namespace tarvello::auswertung {

// One value of the settings file, declared once for reading and writing:
// its key, its default (whose type is the setting's type) and the check a
// value read back must pass, as a .kcfg file declares a KDE program's
// settings. A value that is missing, of another type or refused by the
// check (a hand-edited file: negative sessions, a seed of letters) is read
// as the default, so that a form never opens with a value it would refuse.
struct Einstellung {
    QString Schluessel;  // below the group of the page that keeps it ("sitzungen")
    QVariant Vorgabe;
    std::function<bool(const QVariant& wert)> Gilt;  // none: every value of the type

    // The value under `gruppe` ("simulation"; empty: the file's top level).
    QVariant Lesen(const QSettings& einstellungen, const QString& gruppe) const;
    void Schreiben(QSettings& einstellungen, const QString& gruppe, const QVariant& wert) const;
};

}  // namespace tarvello::auswertung
