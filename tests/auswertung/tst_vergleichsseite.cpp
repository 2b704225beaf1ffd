// The Vergleich page against tarvello-sim --variante with the same seed:
// its log byte for byte, its head, tables, paragraphs and verdicts line for
// line of the text report; cancelling keeps the previous comparison; adding and removing
// variants with tarvello-sim's checks; the list kept.
#include <QComboBox>
#include <QListWidget>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "auswertung/auswertungsfenster.h"
#include "auswertung/vergleichsbefund.h"
#include "auswertung/vergleichsmodell.h"
#include "auswertung/vergleichsseite.h"
#include "meldefang.h"
#include "seitenhilfe.h"

using namespace tarvello::auswertung;

namespace {

const QList<std::pair<QString, QString>> Formular{
    {"Sitzungen", "120"}, {"Coups", "300"}, {"Seed", "2024"}, {"Threads", "2"}, {"Ruin", "0"}};
const QStringList Varianten{"spiele=2/3", "spiele=2/3,favoriten", "spiele=2/3 sitzungsgewinn=200 sitzungsverlust=300"};
// A fourth variant, made from the fields: a maximum loss of its own.
const QList<std::pair<QString, QString>> Vierte{{"Spiele", "2/3"}, {"Anfangssaldo", ""}, {"Maximaler Verlust", "40"}};
const QString VierteVariante = "spiele=2/3 maxverlust=40";

QStringList Optionen(const QStringList& varianten = Varianten)
{
    QStringList optionen{"--sitzungen", "120", "--coups", "300", "--seed", "2024", "--threads", "1", "--ruin", "0"};
    for (const QString& variante : varianten) optionen << "--variante" << variante;
    return optionen;
}

// The lines of a text, each with its blanks squeezed.
QStringList Zeilen(const QByteArray& text)
{
    QStringList zeilen;
    for (const QByteArray& zeile : text.split('\n')) zeilen << QString::fromUtf8(zeile).simplified();
    return zeilen;
}

bool StartenUndWarten(Vergleichsseite& seite)
{
    return StartenUndWarten(seite, [&] { return seite.Starten(); });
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
    void initTestCase() { Testumgebung(ordner_.path()); }

    void init() { QSettings().clear(); }

    // The page plays the variants as tarvello-sim does (on another number
    // of threads), one with a maximum loss from the fields: Datei →
    // "Protokoll speichern…" writes its --json output byte for byte; what
    // was played, every row of the two tables (the expected result's
    // differences with their marks among them) and every verdict is a line
    // of its text report, every paragraph under the differences one of its
    // paragraphs; the CSV carries them as well.
    void gleicheZahlenWieSim()
    {
        const QStringList gespielt = Varianten + QStringList{VierteVariante};
        const QByteArray json = Werkzeug(TARVELLO_SIM, Optionen(gespielt) << "--json").Aus;
        QCOMPARE(json.count('\n'), 4 * 120 + 1);
        const QByteArray text = Werkzeug(TARVELLO_SIM, Optionen(gespielt)).Aus;
        const QStringList bericht = Zeilen(text);
        const QString absaetze = QString::fromUtf8(text).simplified();

        Auswertungsfenster fenster;
        fenster.Seiten().setCurrentWidget(&fenster.Vergleich());
        Vergleichsseite& seite = fenster.Vergleich();
        QCOMPARE(seite.Varianten(), Varianten);  // what the page offers at first
        Ausfuellen(seite, Vierte);
        QVERIFY(seite.Hinzufuegen());
        QCOMPARE(seite.Varianten(), gespielt);
        Ausfuellen(seite, Formular);
        QVERIFY(StartenUndWarten(seite));
        QVERIFY(seite.Befund());

        const QStringList kopf = seite.Kopf().split(" · ");
        QCOMPARE(kopf.size(), 4);
        for (const QString& zeile : kopf) QVERIFY2(bericht.contains(zeile.simplified()), qPrintable(zeile));
        const Vergleichsmodell& varianten = seite.Variantentabelle();
        const Vergleichsmodell& differenzen = seite.Differenzentabelle();
        QCOMPARE(varianten.columnCount(), 1 + 4);
        QCOMPARE(differenzen.columnCount(), 1 + 3);
        QVERIFY(varianten.rowCount() > 5 && differenzen.rowCount() > 3);
        for (const Vergleichsmodell* tabelle : {&varianten, &differenzen})
            for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile)
                QVERIFY2(bericht.contains(Zeile(*tabelle, zeile)), qPrintable(Zeile(*tabelle, zeile)));
        const QStringList hinweise = seite.Hinweise().split('\n');
        QCOMPARE(hinweise.size(), 2);
        QVERIFY2(hinweise.front().contains("für die 3 Vergleiche einer Zeile"), qPrintable(hinweise.front()));
        const QStringList urteile = seite.Urteile().split('\n');
        QCOMPARE(urteile.size(), 1 + 3);
        QVERIFY(urteile.back().startsWith("Variante 4: "));

        const QString csvPfad = ordner_.filePath("vergleich.csv");
        QCOMPARE(fenster.BerichtSpeichern(csvPfad), QString());
        // A sentence with a semicolon stands quoted, as one field.
        const QString csv = QString::fromUtf8(Inhalt(csvPfad));
        QVERIFY(csv.contains("\nMaximaler Verlust;100;100;100;40\n"));
        for (const QString& absatz : hinweise) {
            QVERIFY2(absaetze.contains(absatz), qPrintable(absatz));
            QVERIFY2(csv.contains(absatz), qPrintable(absatz));
        }
        for (const QString& urteil : urteile) {
            QVERIFY2(bericht.contains(urteil), qPrintable(urteil));
            QVERIFY2(csv.contains(urteil), qPrintable(urteil));
        }

        const QString pfad = ordner_.filePath("vergleich.jsonl");
        QVERIFY(ProtokollSchreiben(fenster, pfad));
        QCOMPARE(Inhalt(pfad), json);
    }

    void varianteAbgelehnt_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("einstellung");
        QTest::newRow("Sitzungsgewinn 0") << "Sitzungsgewinn" << "0" << "sitzungsgewinn=0";
        QTest::newRow("Sitzungsverlust Text") << "Sitzungsverlust" << "viel" << "sitzungsverlust=viel";
        QTest::newRow("Anfangssaldo") << "Anfangssaldo" << "abc" << "anfangssaldo=abc";
        QTest::newRow("Maximaler Verlust zu groß") << "Maximaler Verlust" << "1000000001" << "maxverlust=1000000001";
        QTest::newRow("Maximaler Verlust Text") << "Maximaler Verlust" << "viel" << "maxverlust=viel";
    }

    // A variant the fields make is checked as tarvello-sim checks
    // --variante, with the same message; the list stays as it was.
    void varianteAbgelehnt()
    {
        QFETCH(QString, feld);
        QFETCH(QString, wert);
        QFETCH(QString, einstellung);
        const QString simmeldung =
            SimMeldung({"--variante", "spiele=2/3", "--variante", "spiele=2/3", "--variante", "spiele=2/3 " + einstellung})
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
            Ausfuellen(seite, {{"Anfangssaldo", "500"}, {"Sitzungsverlust", "250"}, {"Spiele", "favoriten"},
                               {"Maximaler Verlust", "300"}});
            while (seite.Varianten().size() < 8) QVERIFY(seite.Hinzufuegen());
            QCOMPARE(seite.Varianten().back(), "spiele=favoriten anfangssaldo=500 maxverlust=300 sitzungsverlust=250");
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
