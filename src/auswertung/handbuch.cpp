#include "auswertung/handbuch.h"

#include <QDir>
#include <QFileInfo>

namespace tarvello::auswertung {

QStringList HandbuchOrte(const QString& programmordner)
{
    const QDir programm(programmordner);
    QStringList orte;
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

QString HandbuchFehlt(const QString& programmordner)
{
    return QStringLiteral("Das Handbuch wurde nicht gefunden. Gesucht wurde hier:\n\n%1\n\n"
                          "Unter Debian bringt es das Paket tarvello mit, unter Windows liegt es im "
                          "Ordner „handbuch“ neben den Programmen.")
        .arg(HandbuchOrte(programmordner).join(QLatin1Char('\n')));
}

}  // namespace tarvello::auswertung
