// The options of a run of many sessions, as the Simulation and the
// Vergleich page share them: each refused value gets the message of
// tarvello-sim's option with the field's name for it, on both pages alike,
// and nothing runs.
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "auswertung/seite.h"
#include "auswertung/simulationsseite.h"
#include "auswertung/vergleichsseite.h"
#include "meldefang.h"
#include "seitenhilfe.h"

using namespace tarvello::auswertung;

// Qt Test calls feldAbgelehnt once for each row that feldAbgelehnt_data lays down. A row first
// gets the expected message from the command-line tool, then fills the one field on a newly built
// page, starts it and compares the two texts. The rows share the temporary folder and the
// QSettings store.
class TestLaufformular : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;

private slots:
    void initTestCase() { Testumgebung(ordner_.path()); }

    // Qt Test runs this before each data row too, so no row sees settings stored by an earlier
    // one.
    void init() { QSettings().clear(); }

    void feldAbgelehnt_data()
    {
        QTest::addColumn<QString>("seite");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("option");
        struct Fall {
            const char *feld, *wert, *option;
        };
        // 18446744073709551616 is 2^64, one more than an unsigned 64-bit seed can hold. " 5" and
        // "+5" would pass a lenient number parser, so they pin down that blanks and plus signs are
        // refused.
        const Fall laufoptionen[] = {
            {"Sitzungen", "0", "--sitzungen"},     {"Sitzungen", "1000000000001", "--sitzungen"},
            {"Coups", "10000001", "--coups"},      {"Coups", " 5", "--coups"},
            {"Seed", "-1", "--seed"},              {"Seed", "18446744073709551616", "--seed"},
            {"Threads", "0", "--threads"},         {"Threads", "1025", "--threads"},
            {"Ruin", "viel", "--ruin"},            {"Ruin", "+5", "--ruin"},
        };
        // Two pages times ten cases give 20 rows; the five settings below bring the total to 25.
        for (const char* seite : {"Simulation", "Vergleich"})
            for (const Fall& fall : laufoptionen)
                QTest::addRow("%s: %s %s", seite, fall.feld, fall.wert) << seite << fall.feld << fall.wert << fall.option;
        // The system's settings of the Simulation page; the Vergleich page
        // checks them as a variant's (tst_vergleichsseite).
        const Fall einstellungen[] = {
            {"Anfangssaldo", "abc", "--anfangssaldo"},
            {"Maximaler Verlust", "0", "--maxverlust"},
            {"Maximaler Verlust", "100 Stücke", "--maxverlust"},
            {"Sitzungsgewinn", "0", "--sitzungsgewinn"},
            {"Sitzungsverlust", "2000000001", "--sitzungsverlust"},
        };
        for (const Fall& fall : einstellungen)
            QTest::addRow("Simulation: %s %s", fall.feld, fall.wert) << "Simulation" << fall.feld << fall.wert
                                                                   << fall.option;
    }

    void feldAbgelehnt()
    {
        QFETCH(QString, seite);
        QFETCH(QString, feld);
        QFETCH(QString, wert);
        QFETCH(QString, option);
        const QString simmeldung = SimMeldung({option, wert}, option, feld);
        // Without this check, two empty messages would compare equal further down.
        QVERIFY2(simmeldung.startsWith(feld + ": "), qPrintable(simmeldung));
        std::unique_ptr<Seite> seiteMitFormular;
        // The lambda keeps a plain pointer to a page that seiteMitFormular owns, so it may be
        // called only while that owner holds the page.
        std::function<bool()> starten;
        if (seite == "Simulation") {
            auto* simulation = new Simulationsseite;
            starten = [simulation] { return simulation->Starten(); };
            seiteMitFormular.reset(simulation);
        } else {
            auto* vergleich = new Vergleichsseite;
            starten = [vergleich] { return vergleich->Starten(); };
            seiteMitFormular.reset(vergleich);
        }
        Ausfuellen(*seiteMitFormular, {{feld, wert}});
        // Starts as true so that the test fails if the lambda is never run.
        bool gestartet = true;
        const Meldung gezeigt = MeldungBeantworten([&] { gestartet = starten(); });
        QVERIFY(!gestartet);
        QCOMPARE(gezeigt.Text, simmeldung);
        QVERIFY(!seiteMitFormular->HatErgebnis());
        QVERIFY(!seiteMitFormular->Laeuft());
    }
};

QTEST_MAIN(TestLaufformular)
#include "tst_laufformular.moc"
