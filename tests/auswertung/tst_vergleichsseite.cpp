// The Vergleich page against tarvello-sim --variante with the same seed:
// its log byte for byte, its tables line for line of the text report;
// adding and removing variants with tarvello-sim's checks; the list kept.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "auswertung/auswertungsfenster.h"
#include "auswertung/vergleichsbefund.h"
#include "auswertung/vergleichsmodell.h"
#include "auswertung/vergleichsseite.h"
#include "meldefang.h"

using namespace tarvello::auswertung;

namespace {

const QList<std::pair<QString, QString>> Formular{
    {"Sitzungen", "120"}, {"Coups", "300"}, {"Seed", "2024"}, {"Threads", "2"}, {"Ruin", "0"}};
const QStringList Varianten{"spiele=2/3", "spiele=2/3,favoriten", "spiele=2/3 sitzungsgewinn=200 sitzungsverlust=300"};

QStringList Optionen()
{
    QStringList optionen{"--sitzungen", "120", "--coups", "300", "--seed", "2024", "--threads", "1", "--ruin", "0"};
    for (const QString& variante : Varianten) optionen << "--variante" << variante;
    return optionen;
}

QByteArray SimAusgabe(const QStringList& optionen)
{
    QProcess prozess;
    prozess.start(TARVELLO_SIM, optionen);
    prozess.waitForFinished(120000);
    return prozess.readAllStandardOutput();
}

void Ausfuellen(Vergleichsseite& seite, const QList<std::pair<QString, QString>>& werte)
{
    for (const auto& [name, wert] : werte)
        for (QLineEdit* feld : seite.findChildren<QLineEdit*>())
            if (feld->accessibleName() == name) feld->setText(wert);
}

bool StartenUndWarten(Vergleichsseite& seite)
{
    QSignalSpy beendet(&seite, &Vergleichsseite::Beendet);
    return seite.Starten() && (beendet.size() > 0 || beendet.wait(120000));
}

// A row of a table as the text report would set it, with its blanks
// squeezed: label and figures, one blank between them.
QString Zeile(const Vergleichsmodell& tabelle, int zeile)
{
    QStringList felder;
    for (int spalte = 0; spalte < tabelle.columnCount(); ++spalte)
        felder << tabelle.index(zeile, spalte).data().toString();
    return felder.join(' ').simplified();
}

}  // namespace

class TestVergleichsseite : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ordner_.filePath("einstellungen"));
    }

    void init() { QSettings().clear(); }

    // The page plays the variants as tarvello-sim does (on another number
    // of threads): Datei → "Protokoll speichern…" writes its --json output
    // byte for byte, and every row of the two tables is a line of its text
    // report.
    void gleicheZahlenWieSim()
    {
        const QByteArray json = SimAusgabe(Optionen() << "--json");
        QCOMPARE(json.count('\n'), 3 * 120 + 1);
        QStringList bericht;
        for (const QByteArray& zeile : SimAusgabe(Optionen()).split('\n'))
            bericht << QString::fromUtf8(zeile).simplified();

        Auswertungsfenster fenster;
        fenster.Seiten().setCurrentWidget(&fenster.Vergleich());
        Vergleichsseite& seite = fenster.Vergleich();
        QCOMPARE(seite.Varianten(), Varianten);  // what the page offers at first
        Ausfuellen(seite, Formular);
        QVERIFY(StartenUndWarten(seite));
        QVERIFY(seite.Befund());

        const Vergleichsmodell& varianten = seite.Variantentabelle();
        const Vergleichsmodell& differenzen = seite.Differenzentabelle();
        QCOMPARE(varianten.columnCount(), 1 + 3);
        QCOMPARE(differenzen.columnCount(), 1 + 2);
        QVERIFY(varianten.rowCount() > 5 && differenzen.rowCount() > 3);
        for (const Vergleichsmodell* tabelle : {&varianten, &differenzen})
            for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile)
                QVERIFY2(bericht.contains(Zeile(*tabelle, zeile)), qPrintable(Zeile(*tabelle, zeile)));

        QSignalSpy gespeichert(&fenster, &Auswertungsfenster::ProtokollGespeichert);
        const QString pfad = ordner_.filePath("vergleich.jsonl");
        QVERIFY(fenster.ProtokollSpeichern(pfad));
        QCOMPARE(gespeichert.size(), 1);
        QCOMPARE(gespeichert.front().front().toString(), QString());
        QFile protokoll(pfad);
        QVERIFY(protokoll.open(QIODevice::ReadOnly));
        QCOMPARE(protokoll.readAll(), json);
    }

    void varianteAbgelehnt_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("einstellung");
        QTest::newRow("Sitzungsgewinn 0") << "Sitzungsgewinn" << "0" << "sitzungsgewinn=0";
        QTest::newRow("Sitzungsverlust Text") << "Sitzungsverlust" << "viel" << "sitzungsverlust=viel";
        QTest::newRow("Anfangssaldo") << "Anfangssaldo" << "abc" << "anfangssaldo=abc";
    }

    // A variant the fields make is checked as tarvello-sim checks
    // --variante, with the same message; the list stays as it was.
    void varianteAbgelehnt()
    {
        QFETCH(QString, feld);
        QFETCH(QString, wert);
        QFETCH(QString, einstellung);
        QProcess sim;
        sim.start(TARVELLO_SIM, {"--variante", "spiele=2/3", "--variante", "spiele=2/3", "--variante",
                                 "spiele=2/3 " + einstellung});
        sim.waitForFinished(60000);
        QCOMPARE(sim.exitCode(), 2);
        const QString simmeldung = QString::fromUtf8(sim.readAllStandardError().trimmed())
                                       .remove("tarvello-sim: ")
                                       .remove(" (Hilfe: tarvello-sim --help)")
                                       .replace("--variante 3", "Variante 4");

        Vergleichsseite seite;
        Ausfuellen(seite, {{feld, wert}});
        bool hinzugefuegt = true;
        const Meldung gezeigt = MeldungBeantworten([&] { hinzugefuegt = seite.Hinzufuegen(); });
        QVERIFY(!hinzugefuegt);
        QCOMPARE(gezeigt.Text, simmeldung);
        QCOMPARE(seite.Varianten(), Varianten);
    }

    // Added from the fields up to eight, removed by selection; fewer than
    // two do not start; the list is kept for the next start.
    void listeBearbeiten()
    {
        QStringList erwartet;
        {
            Vergleichsseite seite;
            Ausfuellen(seite, {{"Anfangssaldo", "500"}, {"Sitzungsverlust", "250"}});
            for (QComboBox* spiele : seite.findChildren<QComboBox*>())
                spiele->setCurrentIndex(spiele->findData("favoriten"));
            while (seite.Varianten().size() < 8) QVERIFY(seite.Hinzufuegen());
            QCOMPARE(seite.Varianten().back(), "spiele=favoriten anfangssaldo=500 sitzungsverlust=250");
            bool hinzugefuegt = true;
            const Meldung voll = MeldungBeantworten([&] { hinzugefuegt = seite.Hinzufuegen(); });
            QVERIFY(voll.Gezeigt && !hinzugefuegt);
            QCOMPARE(seite.Varianten().size(), 8);

            auto* liste = seite.findChild<QListWidget*>();
            liste->setCurrentRow(1);
            seite.Entfernen();
            erwartet = seite.Varianten();
            QCOMPARE(erwartet.size(), 7);
            QCOMPARE(erwartet.mid(0, 2), QStringList({Varianten[0], Varianten[2]}));
            seite.EinstellungenSchreiben();

            seite.VariantenSetzen({"spiele=2/3"});
            bool gestartet = true;
            const Meldung allein = MeldungBeantworten([&] { gestartet = seite.Starten(); });
            QVERIFY(!gestartet);
            QVERIFY2(allein.Text.contains("Mindestens zwei Varianten"), qPrintable(allein.Text));
        }
        Vergleichsseite wieder;
        QCOMPARE(wieder.Varianten(), erwartet);
    }
};

QTEST_MAIN(TestVergleichsseite)
#include "tst_vergleichsseite.moc"
