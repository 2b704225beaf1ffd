#include "auswertung/dateiablage.h"

#include <QFileInfo>
#include <QSaveFile>

namespace tarvello::auswertung {

// QSaveFile writes beside the file and renames at the end, so that a full
// disk or a missing permission never leaves half a file behind.
QString DateiAblegen(const QString& pfad, const QByteArray& inhalt)
{
    QSaveFile datei(pfad);
    const QString name = QFileInfo(pfad).fileName();
    if (!datei.open(QIODevice::WriteOnly))
        return QStringLiteral("Die Datei '%1' kann nicht angelegt werden: %2").arg(name, datei.errorString());
    if (datei.write(inhalt) != inhalt.size() || !datei.commit())
        return QStringLiteral("Die Datei '%1' kann nicht geschrieben werden: %2").arg(name, datei.errorString());
    return {};
}

}  // namespace tarvello::auswertung
