// A run on its own thread ends in exactly one of: its result, a German
// message, cancelled, whatever the work throws (of the standard library or
// not), and tells the window's thread once. A run going refuses a second,
// and one that is destroyed while it goes is stopped and waited for.
#include <QSignalSpy>
#include <QtTest>
#include <cerrno>
#include <memory>
#include <system_error>
#include <thread>

#include "auswertung/hintergrundlauf.h"
#include "auswertung/lauf.h"
#include "rahmen/abgebrochen.h"
#include "rahmen/werkzeugfehler.h"

using namespace tarvello::auswertung;

Q_DECLARE_METATYPE(tarvello::auswertung::Laufende)

namespace {

enum class Werk { Ergebnis, Werkzeugfehler, Abgebrochen, Speicher, Systemfehler, KeinStd, BisZumAbbruch };

// Works until the cancel flag is set, counting its progress.
void BisZumAbbruch(Laufsteuerung& steuerung)
{
    while (!steuerung.Abbruch) {
        ++steuerung.Stand;
        std::this_thread::yield();
    }
    throw tarvello::rahmen::Abgebrochen();
}

std::shared_ptr<const int> Ausfuehren(Werk werk, Laufsteuerung& steuerung)
{
    switch (werk) {
    case Werk::Ergebnis: return std::make_shared<const int>(37);
    case Werk::Werkzeugfehler: throw tarvello::rahmen::Werkzeugfehler("Zeile 3, Spalte 1: '00' ist keine Zahl");
    case Werk::Abgebrochen: throw tarvello::rahmen::Abgebrochen();
    case Werk::Speicher: throw std::bad_alloc();
    case Werk::Systemfehler: throw std::system_error(EAGAIN, std::generic_category(), "thread");
    case Werk::KeinStd: throw 17;
    case Werk::BisZumAbbruch: BisZumAbbruch(steuerung);
    }
    return nullptr;
}

}  // namespace

Q_DECLARE_METATYPE(Werk)

class TestHintergrundlauf : public QObject {
    Q_OBJECT

private slots:
    void ende_data()
    {
        QTest::addColumn<Werk>("werk");
        QTest::addColumn<Laufende>("ende");
        QTest::addColumn<QString>("meldung");
        const QString unerwartet = "Der Lauf ist an einem unerwarteten Fehler gescheitert";
        QTest::newRow("Ergebnis") << Werk::Ergebnis << Laufende::Ergebnis << QString();
        QTest::newRow("Meldung der Bibliothek")
            << Werk::Werkzeugfehler << Laufende::Fehler << "Zeile 3, Spalte 1: '00' ist keine Zahl";
        QTest::newRow("abgebrochen") << Werk::Abgebrochen << Laufende::Abgebrochen << QString();
        QTest::newRow("zu wenig Speicher") << Werk::Speicher << Laufende::Fehler << "Zu wenig Speicher.";
        QTest::newRow("std::system_error")
            << Werk::Systemfehler << Laufende::Fehler
            << unerwartet + ": " + QString::fromStdString(std::system_error(EAGAIN, std::generic_category(), "thread").what());
        QTest::newRow("keine std::exception") << Werk::KeinStd << Laufende::Fehler << unerwartet + ".";
        QTest::newRow("Abbrechen erreicht die Arbeit") << Werk::BisZumAbbruch << Laufende::Abgebrochen << QString();
    }

    // One Beendet() per run, with its end, its message and a result only
    // when it has one; the run can start again.
    void ende()
    {
        QFETCH(Werk, werk);
        QFETCH(Laufende, ende);
        QFETCH(QString, meldung);
        Lauf<int> lauf(QStringLiteral("Zu wenig Speicher."));
        QSignalSpy beendet(&lauf, &Hintergrundlauf::Beendet);
        for (int runde = 0; runde < 2; ++runde) {
            beendet.clear();
            QVERIFY(lauf.Starten([werk](Laufsteuerung& steuerung) { return Ausfuehren(werk, steuerung); }));
            QVERIFY(lauf.Laeuft());
            if (werk == Werk::BisZumAbbruch) {
                QVERIFY(QTest::qWaitFor([&] { return lauf.Stand() > 0; }));
                lauf.Abbrechen();
            }
            QVERIFY(beendet.wait(60000));
            QTest::qWait(20);
            QCOMPARE(beendet.size(), 1);
            QVERIFY(!lauf.Laeuft());
            QCOMPARE(lauf.Ende(), ende);
            QCOMPARE(lauf.Meldung(), meldung);
            const std::shared_ptr<const int> ergebnis = lauf.Ergebnis();
            QCOMPARE(ergebnis != nullptr, ende == Laufende::Ergebnis);
            if (ergebnis) QCOMPARE(*ergebnis, 37);
            QCOMPARE(lauf.Ursache() != nullptr, ende == Laufende::Fehler);
        }
    }

    // A second run waits for the first to end; a run destroyed while its
    // work goes stops it and waits for its thread.
    void einLaufZurZeit()
    {
        auto lauf = std::make_unique<Lauf<int>>(QStringLiteral("Zu wenig Speicher."));
        const auto werk = [](Laufsteuerung& steuerung) { return Ausfuehren(Werk::BisZumAbbruch, steuerung); };
        QVERIFY(lauf->Starten(werk));
        QVERIFY(!lauf->Starten(werk));
        QVERIFY(QTest::qWaitFor([&] { return lauf->Stand() > 0; }));
        lauf.reset();
    }
};

QTEST_MAIN(TestHintergrundlauf)
#include "tst_hintergrundlauf.moc"
