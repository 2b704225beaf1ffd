/*
 * Locates the handbook relative to the program's folder and hands it to the desktop's browser.
 * HandbuchOrte produces the candidate paths, HandbuchFinden takes the first that exists, and
 * HandbuchOeffnen reports failure as text, reusing the same list so the message names exactly the
 * places searched.
 */
#include "auswertung/handbuch.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace tarvello::auswertung {

QStringList HandbuchOrte(const QString& programmordner)
{
    const QDir programm(programmordner);
    QStringList orte;
    // From /usr/bin this gives /usr/bin/handbuch/index.html,
    // /usr/share/tarvello/handbuch/index.html and /usr/handbuch/index.html; cleanPath resolves the
    // "..".
    for (const char* ort : {"handbuch/index.html", "../share/tarvello/handbuch/index.html", "../handbuch/index.html"})
        orte << QDir::toNativeSeparators(QDir::cleanPath(programm.absoluteFilePath(QString::fromLatin1(ort))));
    return orte;
}

QString HandbuchFinden(const QString& programmordner)
{
    for (const QString& ort : HandbuchOrte(programmordner))
        if (QFileInfo(ort).isFile()) return ort;
    return {};
}

QString HandbuchOeffnen(const QString& programmordner)
{
    const QString pfad = HandbuchFinden(programmordner);
    if (pfad.isEmpty())
        return QStringLiteral("Das Handbuch wurde nicht gefunden. Gesucht wurde hier:\n\n%1\n\n"
                              "Unter Debian bringt es das Paket tarvello mit, unter Windows liegt es im "
                              "Ordner „handbuch“ neben den Programmen.")
            .arg(HandbuchOrte(programmordner).join(QLatin1Char('\n')));
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(pfad)))
        return QStringLiteral("Das Handbuch %1 ließ sich nicht öffnen: Ist ein Browser eingerichtet?").arg(pfad);
    return {};
}

}  // namespace tarvello::auswertung
