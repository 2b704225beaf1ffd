// The memory of tarvello-auswertung does not grow with its work: one case
// per start, so that each has a fresh process, as bench/auswertung/run.sh
// runs them. The peak resident memory (VmHWM) is set back to what the
// window holds once it is shown and its input read, and read again after
// the work; both and their difference are printed, with how the work went.
//
//     auswertung_speicher simulation SITZUNGEN   sessions of 10 coups on 2 threads
//     auswertung_speicher raster SITZUNGEN       the Raster page's first map (3 × 3 cells), sessions of 10 coups
//     auswertung_speicher protokoll SPINS        a list's log saved, then a second save cancelled
//
// One line on standard output: the case, the figures as "name=value".
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <string>

#include "auswertung/auswertungsfenster.h"
#include "auswertung/backtestseite.h"
#include "auswertung/protokolllauf.h"
#include "auswertung/rasterseite.h"
#include "auswertung/simulationsseite.h"

using namespace tarvello::auswertung;

namespace {

long long SpitzeKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) qFatal("no /proc/self/status");
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith("VmHWM:")) return zeile.mid(6).trimmed().split(' ').front().toLongLong();
    qFatal("no VmHWM");
}

// From here on the peak counts: the kernel sets it back to what is held now.
long long SpitzeZuruecksetzen()
{
    QFile zuruecksetzen(QStringLiteral("/proc/self/clear_refs"));
    if (!zuruecksetzen.open(QIODevice::WriteOnly) || zuruecksetzen.write("5") != 1) qFatal("clear_refs");
    zuruecksetzen.close();
    return SpitzeKiB();
}

std::string Liste(long long zahlen)
{
    std::string text;
    text.reserve(static_cast<std::size_t>(zahlen) * 4);
    std::uint32_t x = 99;
    for (long long i = 0; i < zahlen; ++i) {
        x = x * 1103515245u + 12345u;
        text += std::to_string((x >> 16) % 37) + (i % 8 == 7 ? "\n" : ", ");
    }
    return text + "\n";
}

void Feld(QWidget& seite, const char* name, const QString& wert)
{
    for (QLineEdit* feld : seite.findChildren<QLineEdit*>())
        if (feld->accessibleName() == QString::fromUtf8(name)) feld->setText(wert);
}

bool Warten(Seite& seite, const std::function<bool()>& starten)
{
    QSignalSpy beendet(&seite, &Seite::Beendet);
    return starten() && (!beendet.isEmpty() || beendet.wait(3'600'000));
}

// A run of `sitzungen` sessions of 10 coups on the Simulation or the Raster
// page, which must hold no more for more sessions.
template <typename Seitenart>
int Sitzungen(const char* fall, Seitenart& seite, long long sitzungen)
{
    Feld(seite, "Sitzungen", QString::number(sitzungen));
    Feld(seite, "Coups", QStringLiteral("10"));
    Feld(seite, "Seed", QStringLiteral("1"));
    Feld(seite, "Threads", QStringLiteral("2"));
    const long long vorher = SpitzeZuruecksetzen();
    QElapsedTimer uhr;
    uhr.start();
    if (!Warten(seite, [&] { return seite.Starten(); }) || !seite.Befund()) qFatal("the run did not end");
    const long long nachher = SpitzeKiB();
    std::printf("%s sitzungen=%lld sekunden=%.2f vorher_kib=%lld spitze_kib=%lld zuwachs_kib=%lld\n", fall, sitzungen,
                static_cast<double>(uhr.elapsed()) / 1000, vorher, nachher, nachher - vorher);
    return 0;
}

// Saves the log as `pfad` and waits for the end; `abbrechenBei` (0 to 1)
// cancels it once that share is written. Counts the progress values seen.
struct Ablage {
    bool Geschrieben = false;
    int Fortschritte = 0;
    double Zuletzt = 0;
};

Ablage Speichern(Auswertungsfenster& fenster, const QString& pfad, double abbrechenBei)
{
    Ablage ablage;
    QSignalSpy beendet(&fenster, &Auswertungsfenster::ProtokollBeendet);
    QTimer takt;
    takt.setInterval(50);
    QObject::connect(&takt, &QTimer::timeout, [&] {
        const double anteil = fenster.Protokoll().Anteil();
        if (anteil > ablage.Zuletzt) {
            ++ablage.Fortschritte;
            ablage.Zuletzt = anteil;
        }
        if (abbrechenBei > 0 && anteil >= abbrechenBei) fenster.Protokoll().Abbrechen();
    });
    takt.start();
    if (!fenster.ProtokollSpeichern(pfad) || (beendet.isEmpty() && !beendet.wait(3'600'000)))
        qFatal("the log did not end");
    ablage.Geschrieben = beendet.front().at(0).toBool();
    return ablage;
}

int Protokoll(Auswertungsfenster& fenster, const QTemporaryDir& ordner, long long spins)
{
    const QString liste = QDir(ordner.path()).filePath(QStringLiteral("liste.txt"));
    {
        QFile datei(liste);
        if (!datei.open(QIODevice::WriteOnly) || datei.write(QByteArray::fromStdString(Liste(spins))) <= 0)
            qFatal("cannot write the list");
    }
    Backtestseite& seite = fenster.Backtest();
    if (!Warten(seite, [&] { return fenster.OeffnenUndAuswerten(liste); }) || !seite.Befund())
        qFatal("the backtest did not end");
    const QString pfad = QDir(ordner.path()).filePath(QStringLiteral("protokoll.jsonl"));
    const long long vorher = SpitzeZuruecksetzen();
    QElapsedTimer uhr;
    uhr.start();
    const Ablage ganz = Speichern(fenster, pfad, 0);
    const double sekunden = static_cast<double>(uhr.elapsed()) / 1000;
    const long long nachher = SpitzeKiB();
    const qint64 bytes = QFileInfo(pfad).size();
    if (!ganz.Geschrieben) qFatal("the log was not written");
    // A second save, cancelled on the way, leaves the first file whole.
    uhr.restart();
    const Ablage abgebrochen = Speichern(fenster, pfad, 0.3);
    const double bisAbbruch = static_cast<double>(uhr.elapsed()) / 1000;
    const bool behalten = !abgebrochen.Geschrieben && QFileInfo(pfad).size() == bytes &&
                          QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).size() == 2;
    std::printf("protokoll spins=%lld sekunden=%.2f bytes=%lld fortschritte=%d vorher_kib=%lld spitze_kib=%lld "
                "zuwachs_kib=%lld abgebrochen_bei=%.2f abbruch_sekunden=%.2f datei_behalten=%s\n",
                spins, sekunden, static_cast<long long>(bytes), ganz.Fortschritte, vorher, nachher, nachher - vorher,
                abgebrochen.Zuletzt, bisAbbruch, behalten ? "ja" : "nein");
    return behalten ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("Aufruf: auswertung_speicher simulation SITZUNGEN | raster SITZUNGEN | protokoll SPINS\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir ordner;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ordner.path());
    Auswertungsfenster fenster;
    fenster.resize(1100, 820);
    fenster.show();
    QCoreApplication::processEvents();
    const std::string fall = argv[1];
    const long long anzahl = std::stoll(argv[2]);
    if (fall == "simulation") return Sitzungen("simulation", fenster.Simulation(), anzahl);
    if (fall == "raster") return Sitzungen("raster", fenster.Raster(), anzahl);
    if (fall == "protokoll") return Protokoll(fenster, ordner, anzahl);
    std::fputs("auswertung_speicher: simulation, raster oder protokoll\n", stderr);
    return 2;
}
