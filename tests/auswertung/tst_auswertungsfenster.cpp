// The window over its pages: every export is of the result the page shows
// and names its run (the chart by the drawing library's own image maker,
// its title and size in pixels; the report's head); a log being saved can
// be cancelled and leaves the old file; a hand-edited settings file opens
// with the defaults where it holds nonsense; the command line.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>
#include <QtTest>

#include "auswertung/auswertungsfenster.h"
#include "auswertung/backtestbefund.h"
#include "auswertung/backtestseite.h"
#include "auswertung/diagrammfeld.h"
#include "auswertung/laufleiste.h"
#include "auswertung/protokolllauf.h"
#include "auswertung/qtdeutsch.h"
#include "auswertung/rasterbefund.h"
#include "auswertung/rasterseite.h"
#include "auswertung/simulationsbefund.h"
#include "auswertung/simulationsseite.h"
#include "auswertung/vergleichsbefund.h"
#include "auswertung/vergleichsseite.h"
#include "meldefang.h"
#include "seitenhilfe.h"

using namespace tarvello::auswertung;

// What a page shows of its result in words, the run's controls left out:
// the cells and headers of its tables, its texts and labels, the chart's
// title.
static QStringList Anzeige(Seite& seite)
{
    QStringList texte;
    for (const QAbstractItemView* tabelle : seite.findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel& modell = *tabelle->model();
        for (int spalte = 0; spalte < modell.columnCount(); ++spalte)
            texte << modell.headerData(spalte, Qt::Horizontal).toString();
        for (int zeile = 0; zeile < modell.rowCount(); ++zeile)
            for (int spalte = 0; spalte < modell.columnCount(); ++spalte)
                texte << modell.index(zeile, spalte).data().toString();
    }
    for (const QPlainTextEdit* text : seite.findChildren<QPlainTextEdit*>()) texte << text->toPlainText();
    for (const QLabel* beschriftung : seite.findChildren<QLabel*>())
        if (!qobject_cast<Laufleiste*>(beschriftung->parentWidget())) texte << beschriftung->text();
    texte << seite.Diagramm().Titel();
    return texte;
}

class TestAuswertungsfenster : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;

    // A result on each page, small and pinned: a list of 400 spins with a
    // maximum loss of 200, 50 sessions of 100 coups with seed 7 and a
    // maximum loss of 60, two variants of them, a map of four cells of them.
    void Ergebnisse(Auswertungsfenster& fenster)
    {
        const QString liste = DateiAnlegen(ordner_.path(), "vorher.txt", Zahlenliste(400));
        Ausfuellen(fenster.Backtest(), {{"Maximaler Verlust", "200"}});
        QVERIFY(StartenUndWarten(fenster.Backtest(), [&] { return fenster.OeffnenUndAuswerten(liste); }));
        const QList<std::pair<QString, QString>> lauf{{"Sitzungen", "50"}, {"Coups", "100"}, {"Seed", "7"}};
        Ausfuellen(fenster.Simulation(), lauf);
        Ausfuellen(fenster.Simulation(), {{"Maximaler Verlust", "60"}});
        QVERIFY(StartenUndWarten(fenster.Simulation(), [&] { return fenster.Simulation().Starten(); }));
        Ausfuellen(fenster.Vergleich(), lauf);
        fenster.Vergleich().VariantenSetzen({"spiele=2/3", "spiele=2/3 maxverlust=60 sitzungsverlust=50"});
        QVERIFY(StartenUndWarten(fenster.Vergleich(), [&] { return fenster.Vergleich().Starten(); }));
        Ausfuellen(fenster.Raster(), lauf);
        Ausfuellen(fenster.Raster(), {{"Maximaler Verlust", "60"}, {"Sitzungsverlust", "50"}, {"Achse 1", "maxverlust"}, {"Achse 1 von", "30"},
                                      {"Achse 1 bis", "60"}, {"Achse 1 Schritt", "30"}, {"Achse 2", "sitzungsverlust"},
                                      {"Achse 2 von", "50"}, {"Achse 2 bis", "100"}, {"Achse 2 Schritt", "50"}});
        QVERIFY(StartenUndWarten(fenster.Raster(), [&] { return fenster.Raster().Starten(); }));
    }

private slots:
    void initTestCase() { Testumgebung(ordner_.path()); }

    // Qt's own words in German, as the program loads them: the standard
    // buttons of its dialogs.
    void qtSprichtDeutsch()
    {
        QVERIFY(QtDeutschLaden(*QCoreApplication::instance()));
        QDialogButtonBox knoepfe(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
        const QString speichern = knoepfe.button(QDialogButtonBox::Save)->text();
        const QString abbrechen = knoepfe.button(QDialogButtonBox::Cancel)->text();
        QCoreApplication::removeTranslator(QCoreApplication::instance()->findChild<QTranslator*>());
        QCOMPARE(speichern, "Speichern");
        QCOMPARE(abbrechen, "Abbrechen");
    }

    void abbrechenBehaeltErgebnis_data()
    {
        QTest::addColumn<int>("reiter");
        QTest::addColumn<QString>("gezeigt");   // the result shown, as the line under the bar names it
        QTest::addColumn<QString>("naechster");  // the next run's, the same
        QTest::newRow("Backtest") << 0 << "vorher.txt, Liste" << "lang.txt, Liste";
        QTest::newRow("Simulation") << 1 << "Seed 7" << "Seed 8";
        QTest::newRow("Vergleich") << 2 << "Seed 7" << "Seed 8";
        QTest::newRow("Raster") << 3 << "Seed 7" << "Seed 8";
    }

    // Every page alike: a run cancelled at once leaves the previous result
    // on the page, all that the page shows of it unchanged, and the line
    // under the bar says which; the next run runs.
    void abbrechenBehaeltErgebnis()
    {
        QFETCH(int, reiter);
        QFETCH(QString, gezeigt);
        QFETCH(QString, naechster);
        Auswertungsfenster fenster;
        Ergebnisse(fenster);
        Seite& seite = *qobject_cast<Seite*>(fenster.Seiten().widget(reiter));
        // Long enough to be cancelled: a long permanence, many sessions.
        if (&seite == &fenster.Backtest())
            QVERIFY(fenster.Backtest().Oeffnen(DateiAnlegen(ordner_.path(), "lang.txt", Zahlenliste(200000))));
        else
            Ausfuellen(seite, {{"Sitzungen", "1000000"}, {"Coups", "10000"}, {"Seed", "8"}});
        const QStringList vorher = Anzeige(seite);
        const QImage diagramm = seite.Diagramm().grab().toImage();
        const QByteArray bericht = seite.BerichtAlsCsv();
        QVERIFY(StartenUndWarten(seite, [&] {
            const bool gestartet = seite.Starten();
            seite.Abbrechen();
            return gestartet;
        }));
        QVERIFY2(seite.Stand().startsWith("abgebrochen; gezeigt wird weiter " + gezeigt), qPrintable(seite.Stand()));
        QCOMPARE(seite.BerichtAlsCsv(), bericht);
        QCOMPARE(Anzeige(seite), vorher);
        QCOMPARE(seite.Diagramm().grab().toImage(), diagramm);

        if (&seite != &fenster.Backtest()) Ausfuellen(seite, {{"Sitzungen", "50"}, {"Coups", "100"}});
        QVERIFY(StartenUndWarten(seite, [&] { return seite.Starten(); }));
        QVERIFY2(seite.Stand().startsWith("fertig: " + naechster), qPrintable(seite.Stand()));
    }

    void init() { QSettings().clear(); }

    void diagramm_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<QString>("titelanfang");
        QTest::newRow("Backtest") << 0 << "Saldoverlauf: vorher.txt, 400 Coups";
        QTest::newRow("Simulation") << 1 << "50 Sitzungen";
        QTest::newRow("Vergleich") << 2 << "2 Varianten";
        QTest::newRow("Raster") << 3 << "Raster maxverlust × sitzungsverlust";
    }

    // Each page's chart as PNG and SVG at the size shown: the SVG titled
    // with the chart's own title and sized in pixels, as the command line's
    // module writes it.
    void diagramm()
    {
        QFETCH(int, seite);
        QFETCH(QString, titelanfang);
        Auswertungsfenster fenster;
        Ergebnisse(fenster);
        fenster.Seiten().setCurrentIndex(seite);
        Diagrammfeld& feld = fenster.Aktuelle().Diagramm();
        feld.resize(640, 360);
        QVERIFY2(feld.Titel().contains(titelanfang), qPrintable(feld.Titel()));

        const QString png = ordner_.filePath("bild.png");
        QCOMPARE(fenster.DiagrammSpeichern(png), QString());
        QCOMPARE(QImage(png).size(), QSize(640, 360));
        const QString svg = ordner_.filePath("bild.svg");
        QCOMPARE(fenster.DiagrammSpeichern(svg), QString());
        const QString text = QString::fromUtf8(Inhalt(svg));
        QVERIFY2(text.contains("<title>" + feld.Titel().toHtmlEscaped() + "</title>"), qPrintable(text.left(600)));
        QVERIFY2(text.contains("<svg width=\"640\" height=\"360\""), qPrintable(text.left(600)));
    }

    // A picture the drawing library cannot make is not saved, with its
    // German reason, and an old file keeps its bytes; an ending that is no
    // picture's is refused.
    void diagrammNichtGespeichert()
    {
        Auswertungsfenster fenster;
        Ergebnisse(fenster);
        const QString alt = DateiAnlegen(ordner_.path(), "alt.png", "alt");
        QCOMPARE(fenster.DiagrammSpeichern(alt, QSize(70'000'000, 300)),
                 "Das Diagramm 'alt.png' wurde nicht gespeichert: Für das PNG-Bild reicht der Speicher nicht.");
        QCOMPARE(Inhalt(alt), "alt");
        QCOMPARE(fenster.DiagrammSpeichern(ordner_.filePath("fehlt/bild.png")),
                 "Die Datei 'bild.png' kann nicht geschrieben werden: das Verzeichnis gibt es nicht");
        QCOMPARE(fenster.DiagrammSpeichern(ordner_.filePath("bild.gif")),
                 "'bild.gif': ein Diagramm wird als .png oder .svg gespeichert.");
    }

    void bericht_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<QString>("kopf");
        QTest::addColumn<QStringList>("enthaelt");
        QTest::newRow("Backtest") << 0
                                  << "Tarvello-Backtest\nDatei;vorher.txt\nFormat;Liste (viele Zahlen je Zeile)\n"
                                     "Anfangssaldo;wie beim Programmstart\nMaximaler Verlust;200\nSpiele;2/3 Gesetz\n\n"
                                     "Statistik: Das System\nPosten;Wert;Bemerkung\nCoups;400;\n"
                                  << QStringList();
        QTest::newRow("Simulation") << 1
                                    << "Tarvello-Simulation\nPosten;Wert;Bemerkung\n"
                                       "Sitzungen;50 zu je 100 Coups (5.000 Coups);\nSpiele;2/3 Gesetz;\n"
                                       "Anfangssaldo;1.000 Stücke;\nMaximaler Verlust;60 Stücke;\nSeed;7;\n\n"
                                       "Ergebnis\n"
                                    << QStringList{"\nErwartetes Ergebnis aus dem Einsatz;",
                                                   ";\n\n\"Das Ergebnis je Sitzung ist gemessen"};
        QTest::newRow("Vergleich") << 2
                                   << "Tarvello-Simulation: Vergleich von 2 Varianten auf denselben Zahlen\n"
                                      "Sitzungen;50 zu je 100 Coups\nSeed;7\nRuin;Saldo ≤ 0\n"
                                      "Referenz;Variante 1 (spiele=2/3)\n\nVarianten\n"
                                      "Posten;Variante 1 (Referenz);Variante 2\n"
                                   << QStringList{"\nMaximaler Verlust;100;60\n", "\nErwartetes Ergebnis aus dem Einsatz;",
                                                  "\n\n\"* deutlich: der Betrag",
                                                  "\nIm Klartext, gegen die Referenz:\n\"Variante 2: "};
        QTest::newRow("Raster") << 3
                                << "Tarvello-Simulation: Raster von 4 Zellen (maxverlust × sitzungsverlust) auf "
                                   "denselben Zahlen\nSitzungen;50 zu je 100 Coups\nSeed;7\nRuin;Saldo ≤ 0\n"
                                   "Achsen;maxverlust=30..60/30, sitzungsverlust=50..100/50\n"
                                   "Referenz;Zelle 3 (maxverlust=60 sitzungsverlust=50), die Einstellungen der Optionen\n\n"
                                   "Zellen\n"
                                   "Zelle;maxverlust;sitzungsverlust;Erwartet;SE;Ergebnis;SE;"
                                << QStringList{"\n\"* deutlich: nach Holm für die 3 Vergleiche",
                                               "\nZweiter Blick: Zelle ", ";Erster Blick (Seed 7);deutlich;Zweiter Blick (Seed ",
                                               "\n\"Der zweite Seed "};
    }

    // The report as CSV begins with what its text report says was played,
    // so that the run can be made again from the file alone, and carries
    // the rows and the paragraphs the text report has below it.
    void bericht()
    {
        QFETCH(int, seite);
        QFETCH(QString, kopf);
        QFETCH(QStringList, enthaelt);
        Auswertungsfenster fenster;
        Ergebnisse(fenster);
        fenster.Seiten().setCurrentIndex(seite);
        const QString pfad = ordner_.filePath("bericht.csv");
        QCOMPARE(fenster.BerichtSpeichern(pfad), QString());
        const QString csv = QString::fromUtf8(Inhalt(pfad));
        QVERIFY2(csv.startsWith(kopf), qPrintable(csv.left(400)));
        for (const QString& text : enthaelt) QVERIFY2(csv.contains(text), qPrintable(text));
    }

    // A log being saved stops at "Abbrechen" and leaves the old file as it
    // was, no half file beside it; the next one is written whole.
    void protokollAbbrechen()
    {
        QTemporaryDir ziele;
        const QString alt = DateiAnlegen(ziele.path(), "protokoll.jsonl", "alt\n");
        Auswertungsfenster fenster;
        const QString liste = DateiAnlegen(ordner_.path(), "lang.txt", Zahlenliste(300000));
        QVERIFY(StartenUndWarten(fenster.Backtest(), [&] { return fenster.OeffnenUndAuswerten(liste); }));
        QSignalSpy beendet(&fenster, &Auswertungsfenster::ProtokollBeendet);
        QVERIFY(fenster.ProtokollSpeichern(alt));
        QVERIFY(fenster.Protokoll().Laeuft());
        QVERIFY(!fenster.ProtokollSpeichern(alt));
        fenster.Protokoll().Abbrechen();
        QVERIFY(beendet.wait(60000));
        QCOMPARE(beendet.front().at(0).toBool(), false);
        QCOMPARE(beendet.front().at(1).toString(), QString());
        QCOMPARE(Inhalt(alt), "alt\n");
        QCOMPARE(QDir(ziele.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"protokoll.jsonl"});

        QVERIFY(ProtokollSchreiben(fenster, alt));
        QCOMPARE(Inhalt(alt).count('\n'), 300001);
    }

    // Values a form would refuse, written into the settings file by hand,
    // give way to the defaults; the sound ones stay.
    void einstellungenMitUnsinn()
    {
        {
            QSettings einstellungen;
            einstellungen.setValue("simulation/sitzungen", "-5");
            einstellungen.setValue("simulation/coups", "77");
            einstellungen.setValue("simulation/seed", "abc");
            einstellungen.setValue("simulation/threads", "0");
            einstellungen.setValue("simulation/spiele", "quatsch");
            einstellungen.setValue("simulation/sitzungsgewinn", "0");
            einstellungen.setValue("vergleich/ruin", "1e9");
            einstellungen.setValue("vergleich/seed", "12");
            einstellungen.setValue("vergleich/varianten", QStringList{"spiele=2/3", "spiele=nix"});
            einstellungen.setValue("simulation/maxverlust", "0");
            einstellungen.setValue("backtest/anfangssaldo", "viel");
            einstellungen.setValue("backtest/maxverlust", "1000000001");
            einstellungen.setValue("raster/achse1", "quatsch");
            einstellungen.setValue("raster/achse2schritt", "viel");
            einstellungen.setValue("raster/achse2bis", "250");
            einstellungen.setValue("fenster/seite", "roulette");
        }
        Auswertungsfenster fenster;
        const auto text = [](QWidget& seite, const char* feld) { return FeldNamens<QLineEdit>(seite, feld)->text(); };
        QCOMPARE(text(fenster.Simulation(), "Sitzungen"), "10000");
        QCOMPARE(text(fenster.Simulation(), "Coups"), "77");
        QCOMPARE(text(fenster.Simulation(), "Seed"), "");
        QCOMPARE(text(fenster.Simulation(), "Threads"), QString::number(std::max(1, QThread::idealThreadCount())));
        QCOMPARE(FeldNamens<QComboBox>(fenster.Simulation(), "Spiele")->currentData().toString(), "2/3");
        QCOMPARE(text(fenster.Simulation(), "Sitzungsgewinn"), "");
        QCOMPARE(text(fenster.Simulation(), "Maximaler Verlust"), "");
        QCOMPARE(text(fenster.Vergleich(), "Ruin"), "0");
        QCOMPARE(text(fenster.Vergleich(), "Seed"), "12");
        QCOMPARE(fenster.Vergleich().Varianten().size(), 3);
        QCOMPARE(text(fenster.Backtest(), "Anfangssaldo"), "");
        QCOMPARE(text(fenster.Backtest(), "Maximaler Verlust"), "");
        QCOMPARE(FeldNamens<QComboBox>(fenster.Raster(), "Achse 1")->currentData().toString(), "maxverlust");
        QCOMPARE(text(fenster.Raster(), "Achse 2 Schritt"), "100");
        QCOMPARE(text(fenster.Raster(), "Achse 2 bis"), "250");
        QCOMPARE(fenster.Seiten().currentWidget(), &fenster.Backtest());
    }

    // Each page keeps its form and the window its page, by the page's name.
    void einstellungenBleiben()
    {
        {
            Auswertungsfenster fenster;
            Ausfuellen(fenster.Simulation(), {{"Sitzungen", "321"}, {"Sitzungsverlust", "40"}});
            Ausfuellen(fenster.Backtest(), {{"Spiele", "favoriten"}, {"Maximaler Verlust", "250"}});
            Ausfuellen(fenster.Simulation(), {{"Maximaler Verlust", "1000000000"}});
            fenster.Seiten().setCurrentWidget(&fenster.Vergleich());
            fenster.close();
        }
        QCOMPARE(QSettings().value("fenster/seite").toString(), "vergleich");
        Auswertungsfenster wieder;
        QCOMPARE(FeldNamens<QLineEdit>(wieder.Simulation(), "Sitzungen")->text(), "321");
        QCOMPARE(FeldNamens<QLineEdit>(wieder.Simulation(), "Sitzungsverlust")->text(), "40");
        QCOMPARE(FeldNamens<QComboBox>(wieder.Backtest(), "Spiele")->currentData().toString(), "favoriten");
        QCOMPARE(FeldNamens<QLineEdit>(wieder.Backtest(), "Maximaler Verlust")->text(), "250");
        QCOMPARE(FeldNamens<QLineEdit>(wieder.Simulation(), "Maximaler Verlust")->text(), "1000000000");
        QCOMPARE(wieder.Seiten().currentWidget(), &wieder.Vergleich());
    }

    // The help names every page; an unknown option is one line and status 2.
    void hilfeUndFalscheOption()
    {
        const Werkzeuglauf hilfe = Werkzeug(TARVELLO_AUSWERTUNG, {"--help"});
        QCOMPARE(hilfe.Status, 0);
        QVERIFY(hilfe.Aus.startsWith("Aufruf: tarvello-auswertung [DATEI]\n"));
        for (const char* seite : {"\n  Backtest ", "\n  Simulation ", "\n  Vergleich ", "\n  Raster "})
            QVERIFY2(hilfe.Aus.contains(seite), seite);
        const Werkzeuglauf falsch = Werkzeug(TARVELLO_AUSWERTUNG, {"-platform", "offscreen", "--gibtsnicht"});
        QCOMPARE(falsch.Status, 2);
        QCOMPARE(falsch.Fehler, "tarvello-auswertung: unbekannte Option '--gibtsnicht' (--help zeigt die Hilfe)\n");
    }
};

QTEST_MAIN(TestAuswertungsfenster)
#include "tst_auswertungsfenster.moc"
