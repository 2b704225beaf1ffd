#include "auswertung/dateiablage.h"

#include <QFile>
#include <QFileInfo>

#include "rahmen/dateiersatz.h"

namespace tarvello::auswertung {

// Through the programs' own writer: the file is replaced whole or not at
// all, never through a link, and the reason of a failure comes in German.
QString DateiAblegen(const QString& pfad, const QByteArray& inhalt)
{
    const auto grund = rahmen::DateiErsetzenMitGrund(QFile::encodeName(pfad).toStdString(),
                                                     std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size())));
    if (!grund) return {};
    return QStringLiteral("Die Datei '%1' kann nicht geschrieben werden: %2")
        .arg(QFileInfo(pfad).fileName(), QString::fromStdString(*grund));
}

}  // namespace tarvello::auswertung
