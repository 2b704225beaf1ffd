/*
 * Takes the program from its command line to the end of the event loop. A request for help and an
 * unknown option both end it before a window exists; otherwise the files named on the command line
 * go to the window once it is shown.
 */
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <cstdio>

#include "auswertung/auswertungsfenster.h"
#include "auswertung/einstellungen.h"
#include "auswertung/kommandozeile.h"
#include "auswertung/qtdeutsch.h"

using namespace tarvello::auswertung;

namespace {

// The icon at every size compiled in; title bar and task bar pick theirs.
QIcon Programmsymbol()
{
    QIcon symbol;
    for (const QFileInfo& bild : QDir(QStringLiteral(":/symbol")).entryInfoList(QDir::Files))
        symbol.addFile(bild.filePath());
    return symbol;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Before Qt: the help needs no display.
    if (HilfeVerlangt(argc, argv)) {
        std::fwrite(Hilfe.data(), 1, Hilfe.size(), stdout);
        // The text may still lie in the buffer of stdout, so the flush is what brings a failed
        // write, such as on a full disk, into the exit code.
        return std::fflush(stdout) == 0 ? 0 : 2;
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QString::fromUtf8(Organisation));
    QApplication::setApplicationName(QString::fromUtf8(Anwendung));
    QApplication::setWindowIcon(Programmsymbol());
    QGuiApplication::setDesktopFileName(QStringLiteral(TARVELLO_AUSWERTUNG_ID));
    QtDeutschLaden(app);
    QString unbekannt;
    // Qt's list and not argv: the options Qt takes for itself, such as -platform, are already gone
    // from it and are not reported as unknown.
    const QStringList dateien = Dateien(QApplication::arguments(), unbekannt);
    if (!unbekannt.isEmpty()) {
        std::fprintf(stderr, "tarvello-auswertung: unbekannte Option '%s' (--help zeigt die Hilfe)\n",
                     unbekannt.toLocal8Bit().constData());
        return 2;
    }
    Auswertungsfenster fenster;
    fenster.show();
    fenster.Starten(dateien);
    return app.exec();
}
