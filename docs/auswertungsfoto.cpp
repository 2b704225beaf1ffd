// Makes the README's pictures of tarvello-auswertung: the Backtest page
// after a casino's list of 20,000 spins, the Simulation page after 2,000
// sessions with a fixed seed, the Vergleich page after its three first
// variants on 2,000 sessions and the Raster page after its first map of
// 3 × 3 cells on 1,000 sessions, grabbed on the offscreen platform. The data
// are pinned, so the pictures are the same on any machine with the same
// fonts.
//
//     auswertungsfoto docs/auswertung-backtest.png docs/auswertung-simulation.png
//                     docs/auswertung-vergleich.png docs/auswertung-raster.png

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "auswertung/auswertungsfenster.h"
#include "auswertung/backtestseite.h"
#include "auswertung/rasterseite.h"
#include "auswertung/simulationsseite.h"
#include "auswertung/vergleichsseite.h"

using namespace tarvello::auswertung;

namespace {

// A casino's list from a fixed generator, eight numbers to a line.
std::string Liste(int zahlen)
{
    std::string text = "# Tisch 3, Beispiel\n";
    std::uint32_t x = 2026;
    for (int i = 0; i < zahlen; ++i) {
        x = x * 1103515245u + 12345u;
        text += std::to_string((x >> 16) % 37) + (i % 8 == 7 ? "\n" : ", ");
    }
    return text + "\n";
}

void Pruefen(bool bedingung, const char* was)
{
    if (!bedingung) qFatal("Das Bild zeigt nicht %s.", was);
}

void Feld(QWidget& seite, const char* name, const char* wert)
{
    for (QLineEdit* feld : seite.findChildren<QLineEdit*>())
        if (feld->accessibleName() == QString::fromUtf8(name)) feld->setText(QString::fromUtf8(wert));
}

// Scrolls the table named `tabelle` so that its row labelled `zeile` is the
// first shown: the picture shows the figures the README talks about.
void Zeigen(QWidget& seite, const char* tabelle, const char* zeile)
{
    QApplication::processEvents();  // the table at its size, its rows measured
    for (QTableView* ansicht : seite.findChildren<QTableView*>()) {
        if (ansicht->accessibleName() != QString::fromUtf8(tabelle)) continue;
        const QModelIndexList treffer = ansicht->model()->match(ansicht->model()->index(0, 0), Qt::DisplayRole,
                                                                QString::fromUtf8(zeile), 1, Qt::MatchExactly);
        Pruefen(!treffer.isEmpty(), zeile);
        ansicht->scrollTo(treffer.front(), QAbstractItemView::PositionAtTop);
    }
}

void Speichern(QWidget& fenster, const char* datei)
{
    // The layouts a result asked for, as the screen shows them.
    QApplication::processEvents();
    Pruefen(fenster.grab().save(QString::fromLocal8Bit(datei), "PNG"), "sich speichern");
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 5) {
        std::fputs("Aufruf: auswertungsfoto BACKTEST.png SIMULATION.png VERGLEICH.png RASTER.png\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);
    // Settings of their own: neither the user's values nor left behind.
    QTemporaryDir ordner;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ordner.path());
    const QString datei = QDir(ordner.path()).filePath(QStringLiteral("tisch3.txt"));
    QFile liste(datei);
    Pruefen(liste.open(QIODevice::WriteOnly) && liste.write(QByteArray::fromStdString(Liste(20000))) > 0,
            "die Permanenz");
    liste.close();

    Auswertungsfenster fenster;
    fenster.resize(1100, 900);
    fenster.show();
    Feld(fenster.Backtest(), "Anfangssaldo", "300");
    QSignalSpy backtest(&fenster.Backtest(), &Backtestseite::Beendet);
    Pruefen(fenster.OeffnenUndAuswerten(datei) && (backtest.size() > 0 || backtest.wait(60000)) &&
                fenster.Backtest().Befund(),
            "den Backtest");
    Speichern(fenster, argv[1]);

    fenster.Seiten().setCurrentWidget(&fenster.Simulation());
    for (const auto& [name, wert] : {std::pair{"Sitzungen", "2000"}, {"Coups", "1000"}, {"Seed", "2026"},
                                     {"Threads", "2"}, {"Anfangssaldo", "300"}, {"Ruin", "0"}})
        Feld(fenster.Simulation(), name, wert);
    QSignalSpy simulation(&fenster.Simulation(), &Simulationsseite::Beendet);
    Pruefen(fenster.Simulation().Starten() && simulation.wait(120000) && fenster.Simulation().Befund(),
            "die Simulation");
    Zeigen(fenster.Simulation(), "Bericht der Simulation", "Ergebnis je Sitzung");
    Speichern(fenster, argv[2]);

    fenster.Seiten().setCurrentWidget(&fenster.Vergleich());
    for (const auto& [name, wert] : {std::pair{"Sitzungen", "2000"}, {"Coups", "1000"}, {"Seed", "2026"},
                                     {"Threads", "2"}, {"Ruin", "0"}})
        Feld(fenster.Vergleich(), name, wert);
    QSignalSpy vergleich(&fenster.Vergleich(), &Vergleichsseite::Beendet);
    Pruefen(fenster.Vergleich().Starten() && vergleich.wait(120000) && fenster.Vergleich().Befund(),
            "den Vergleich");
    Zeigen(fenster.Vergleich(), "Varianten nebeneinander", "Maximaler Verlust");
    Zeigen(fenster.Vergleich(), "Gepaarte Differenzen", "Erwartetes Ergebnis aus dem Einsatz");
    Speichern(fenster, argv[3]);

    // The axes as the page offers them; the reference is the options' cell.
    fenster.Seiten().setCurrentWidget(&fenster.Raster());
    for (const auto& [name, wert] : {std::pair{"Sitzungen", "1000"}, {"Coups", "1000"}, {"Seed", "2026"},
                                     {"Threads", "2"}, {"Ruin", "0"}, {"Maximaler Verlust", "100"},
                                     {"Sitzungsverlust", "200"}})
        Feld(fenster.Raster(), name, wert);
    QSignalSpy raster(&fenster.Raster(), &Rasterseite::Beendet);
    Pruefen(fenster.Raster().Starten() && raster.wait(300000) && fenster.Raster().Befund(), "das Raster");
    Speichern(fenster, argv[4]);
    return 0;
}
