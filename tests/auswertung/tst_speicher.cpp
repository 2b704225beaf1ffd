// The window's memory does not grow with its work: a simulation of many
// sessions keeps no line per session, and a long backtest's log is played
// again into the file as it is saved rather than held. Measured as the
// growth of the process's peak resident memory (Linux's VmHWM, reset
// before each run), against a margin far below what holding the lines
// would take.
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "auswertung/auswertungsfenster.h"
#include "auswertung/backtestseite.h"
#include "auswertung/simulationsseite.h"
#include "seitenhilfe.h"

using namespace tarvello::auswertung;

namespace {

constexpr long long Spielraum = 16 << 10;  // KiB a run may add to the peak

long long SpitzeKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith("VmHWM:")) return zeile.mid(6).trimmed().split(' ').front().toLongLong();
    return -1;
}

// The peak from now on: the kernel sets it back to the memory held now.
void SpitzeZuruecksetzen()
{
    QFile zuruecksetzen(QStringLiteral("/proc/self/clear_refs"));
    if (!zuruecksetzen.open(QIODevice::WriteOnly) || zuruecksetzen.write("5") != 1) qFatal("clear_refs");
}

}  // namespace

class TestSpeicher : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;

private slots:
    void initTestCase() { Testumgebung(ordner_.path()); }

    // 400,000 sessions' lines would be some 75 MB.
    void simulationOhneSitzungszeilen()
    {
        Simulationsseite seite;
        Ausfuellen(seite, {{"Sitzungen", "400000"}, {"Coups", "1"}, {"Seed", "1"}, {"Threads", "2"}});
        SpitzeZuruecksetzen();
        const long long vorher = SpitzeKiB();
        QVERIFY(StartenUndWarten(seite, [&] { return seite.Starten(); }));
        QVERIFY(seite.Befund());
        const long long zuwachs = SpitzeKiB() - vorher;
        QVERIFY2(zuwachs < Spielraum, qPrintable(QStringLiteral("%1 KiB").arg(zuwachs)));
    }

    // The log of 60,000 spins is some 60 MB.
    void protokollGestreamt()
    {
        Auswertungsfenster fenster;
        const QString liste = DateiAnlegen(ordner_.path(), "lang.txt", Zahlenliste(60000));
        QVERIFY(StartenUndWarten(fenster.Backtest(), [&] { return fenster.OeffnenUndAuswerten(liste); }));
        SpitzeZuruecksetzen();
        const long long vorher = SpitzeKiB();
        const QString pfad = ordner_.filePath("protokoll.jsonl");
        QVERIFY(ProtokollSchreiben(fenster, pfad));
        const long long zuwachs = SpitzeKiB() - vorher;
        QVERIFY(QFile(pfad).size() > 40'000'000);
        QVERIFY2(zuwachs < Spielraum, qPrintable(QStringLiteral("%1 KiB").arg(zuwachs)));
    }
};

QTEST_MAIN(TestSpeicher)
#include "tst_speicher.moc"
