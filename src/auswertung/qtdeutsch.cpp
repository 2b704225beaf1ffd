/*
 * Looks for Qt's German texts first in Qt's own folder, then in translations/ beside the program,
 * and installs the first that load.
 */
#include "auswertung/qtdeutsch.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tarvello::auswertung {

bool QtDeutschLaden(QCoreApplication& anwendung)
{
    // Qt keeps only a pointer to an installed translator; as a child of the application it lives
    // long enough.
    auto* uebersetzung = new QTranslator(&anwendung);
    for (const QString& ordner : {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                  QCoreApplication::applicationDirPath() + QStringLiteral("/translations")})
        if (uebersetzung->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                               QStringLiteral("_"), ordner))
            return QCoreApplication::installTranslator(uebersetzung);
    delete uebersetzung;
    return false;
}

}  // namespace tarvello::auswertung
