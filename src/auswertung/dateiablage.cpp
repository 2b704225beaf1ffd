#include "auswertung/dateiablage.h"

#include <QFile>
#include <QFileInfo>
#include <string>

#include "rahmen/dateiersatz.h"

namespace tarvello::auswertung {
namespace {

QString Ablagefehler(const QString& pfad, const std::string& grund)
{
    return QStringLiteral("Die Datei '%1' kann nicht geschrieben werden: %2")
        .arg(QFileInfo(pfad).fileName(), QString::fromStdString(grund));
}

// The name as the programs' writer takes it, in UTF-8 on every system (on
// Windows QFile::encodeName() would give the ANSI code page).
std::string Dateiname(const QString& pfad)
{
    return pfad.toUtf8().toStdString();
}

}  // namespace

// Through the programs' own writer: the file is replaced whole or not at
// all, never through a link, and the reason of a failure comes in German.
QString DateiAblegen(const QString& pfad, const QByteArray& inhalt)
{
    const auto grund = rahmen::DateiErsetzenMitGrund(Dateiname(pfad),
                                                     std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size())));
    return grund ? Ablagefehler(pfad, *grund) : QString();
}

QString AblageHindernis(const QString& pfad)
{
    const auto grund = rahmen::Schreibhindernis(Dateiname(pfad));
    return grund ? Ablagefehler(pfad, *grund) : QString();
}

}  // namespace tarvello::auswertung
