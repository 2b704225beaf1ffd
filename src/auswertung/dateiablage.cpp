/*
 * Adapts Qt paths and bytes to the writer in rahmen and turns its reason for a failure into one
 * German sentence with the file's bare name. DateiAblegen and AblageHindernis return that
 * sentence, StromAblegen throws it.
 */
#include "auswertung/dateiablage.h"

#include <QFileInfo>
#include <string>

#include "rahmen/ausgabe.h"
#include "rahmen/dateiersatz.h"
#include "rahmen/schreibfehler.h"

namespace tarvello::auswertung {
namespace {

QString Ablagefehler(const QString& pfad, const std::string& grund)
{
    return QStringLiteral("Die Datei '%1' kann nicht geschrieben werden: %2")
        .arg(QFileInfo(pfad).fileName(), QString::fromStdString(grund));
}

// The name as the programs' writer takes it, in UTF-8 on every system (on
// Windows QFile::encodeName() would give the ANSI code page).
std::string Dateiname(const QString& pfad) { return pfad.toUtf8().toStdString(); }

}  // namespace

QString DateiAblegen(const QString& pfad, const QByteArray& inhalt)
{
    // The length is passed along, so zero bytes in a picture do not cut the content short.
    const auto grund = rahmen::DateiErsetzenMitGrund(
        Dateiname(pfad), std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size())));
    return grund ? Ablagefehler(pfad, *grund) : QString();
}

void StromAblegen(const QString& pfad, const std::function<void(rahmen::Ausgabe&)>& schreiben)
{
    try {
        rahmen::Dateiersatz datei(Dateiname(pfad));
        rahmen::Ausgabe ausgabe([&datei](std::string_view block) { datei.Schreiben(block); });
        schreiben(ausgabe);
        // Leeren comes before Abschliessen so that what the output still holds reaches the file;
        // if schreiben throws, neither runs.
        ausgabe.Leeren();
        datei.Abschliessen();
    } catch (const rahmen::Schreibfehler& fehler) {
        // Other exceptions pass through unchanged.
        throw rahmen::Werkzeugfehler(Ablagefehler(pfad, fehler.Grund()).toStdString());
    }
}

QString AblageHindernis(const QString& pfad)
{
    const auto grund = rahmen::Schreibhindernis(Dateiname(pfad));
    return grund ? Ablagefehler(pfad, *grund) : QString();
}

}  // namespace tarvello::auswertung
