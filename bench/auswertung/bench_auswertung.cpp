// The window never freezes: the longest gap between two ticks of a 1 ms
// timer on the window's thread, while the Backtest page plays a list of
// 1,000,000 spins and while the Simulation page plays 10^7 coups (10,000
// sessions of 1,000), results shown and painted included. And how long a
// list of 100,000 spins takes from "open" to its chart and tables on
// screen. Three runs each, medians; offscreen.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "auswertung/auswertungsfenster.h"
#include "auswertung/backtestseite.h"
#include "auswertung/simulationsseite.h"

using namespace tarvello::auswertung;

namespace {

constexpr int Runden = 3;

std::string Liste(int zahlen)
{
    std::string text;
    std::uint32_t x = 99;
    for (int i = 0; i < zahlen; ++i) {
        x = x * 1103515245u + 12345u;
        text += std::to_string((x >> 16) % 37) + (i % 8 == 7 ? "\n" : ", ");
    }
    return text + "\n";
}

QString Datei(const QTemporaryDir& ordner, const QString& name, int zahlen)
{
    const QString pfad = QDir(ordner.path()).filePath(name);
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(pfad));
    datei.write(QByteArray::fromStdString(Liste(zahlen)));
    return pfad;
}

// The longest gap between two ticks of a 1 ms timer while `lauf` runs, in
// ms, and the run's time.
struct Messung {
    double Stau = 0;
    double Dauer = 0;
    double Start = 0;  // of it in starten(), on the window's thread
    double Malen = 0;  // of it painting the result
};

template <typename Seite>
Messung Messen(Seite& seite, const std::function<bool()>& starten, QWidget& fenster)
{
    QElapsedTimer uhr;
    qint64 letzter = 0;
    qint64 stau = 0;
    QTimer takt;
    takt.setInterval(1);
    QObject::connect(&takt, &QTimer::timeout, [&] {
        const qint64 jetzt = uhr.nsecsElapsed();
        stau = std::max(stau, jetzt - letzter);
        letzter = jetzt;
    });
    QSignalSpy beendet(&seite, &Seite::Beendet);
    uhr.start();
    takt.start();
    if (!starten()) qFatal("the run did not start");
    const double start = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
    if (beendet.isEmpty() && !beendet.wait(600000)) qFatal("the run did not end");
    const double vorDemMalen = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
    fenster.repaint();  // the result painted, as part of the run
    const double dauer = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
    QCoreApplication::processEvents();
    takt.stop();
    return {static_cast<double>(stau) / 1e6, dauer, start, dauer - vorDemMalen};
}

double Median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

void Bericht(const char* was, const std::vector<Messung>& messungen)
{
    std::vector<double> staus, dauern, starts, malen;
    for (const Messung& m : messungen) {
        staus.push_back(m.Stau);
        dauern.push_back(m.Dauer);
        starts.push_back(m.Start);
        malen.push_back(m.Malen);
    }
    std::printf("%-40s longest stall median %6.1f ms (max %6.1f); run %6.0f ms, of it starting %5.1f ms, "
                "painting %5.1f ms (medians)\n",
                was, Median(staus), *std::max_element(staus.begin(), staus.end()), Median(dauern), Median(starts),
                Median(malen));
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir ordner;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ordner.path());
    const QString kurz = Datei(ordner, QStringLiteral("100000.txt"), 100000);
    const QString lang = Datei(ordner, QStringLiteral("1000000.txt"), 1000000);

    Auswertungsfenster fenster;
    fenster.resize(1100, 820);
    fenster.show();
    std::vector<Messung> anzeige, backtest, simulation;
    for (int runde = 0; runde < Runden; ++runde) {
        anzeige.push_back(Messen(fenster.Backtest(), [&] { return fenster.OeffnenUndAuswerten(kurz); }, fenster));
        backtest.push_back(Messen(fenster.Backtest(), [&] { return fenster.OeffnenUndAuswerten(lang); }, fenster));
    }
    for (QLineEdit* feld : fenster.Simulation().findChildren<QLineEdit*>()) {
        if (feld->accessibleName() == QStringLiteral("Sitzungen")) feld->setText(QStringLiteral("10000"));
        if (feld->accessibleName() == QStringLiteral("Coups")) feld->setText(QStringLiteral("1000"));
        if (feld->accessibleName() == QStringLiteral("Seed")) feld->setText(QStringLiteral("1"));
    }
    for (int runde = 0; runde < Runden; ++runde)
        simulation.push_back(Messen(fenster.Simulation(), [&] { return fenster.Simulation().Starten(); }, fenster));

    Bericht("Backtest 100,000 spins, open to painted", anzeige);
    Bericht("Backtest 1,000,000 spins", backtest);
    Bericht("Simulation 10,000 x 1,000 coups", simulation);
    return 0;
}
