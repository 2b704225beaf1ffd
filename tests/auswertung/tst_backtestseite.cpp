// The Backtest page against tarvello-replay on the same file, figure for
// figure; its messages for bad files and data errors, which keep the
// previous result; cancelling; the command line of the program.
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "auswertung/auswertungsfenster.h"
#include "auswertung/backtestbefund.h"
#include "auswertung/backtestseite.h"
#include "auswertung/berichtsexport.h"
#include "auswertung/dateiablage.h"
#include "auswertung/postenmodell.h"
#include "auswertung/saldodiagrammfeld.h"
#include "auswertung/zahlenmodell.h"
#include "kennwerte.h"
#include "meldefang.h"

using namespace tarvello::auswertung;
using nlohmann::json;

namespace {

// A casino's list: numbers from a fixed generator, eight to a line, with a
// run of one number that a fair wheel almost never gives (the warning).
std::string Liste(int zahlen)
{
    std::string text;
    std::uint32_t x = 12345;
    for (int i = 0; i < zahlen; ++i) {
        x = x * 1103515245u + 12345u;
        const unsigned zahl = i >= 300 && i < 308 ? 17 : (x >> 16) % 37;
        text += std::to_string(zahl) + (i % 8 == 7 ? "\n" : ", ");
    }
    return text + "\n";
}

const std::string Direktiven = "!Anfangssaldo 300\n!Favoritenspiel an\n";

struct Lauf {
    int Status = -1;
    QByteArray Aus, Fehler;
};

Lauf Starten(const QString& programm, const QStringList& argumente)
{
    QProcess prozess;
    // As on a desktop: else Qt warns about the missing runtime folder.
    static const QTemporaryDir laufzeit;  // private to its owner, as Qt wants it
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("XDG_RUNTIME_DIR", laufzeit.path());
    prozess.setProcessEnvironment(umgebung);
    prozess.start(programm, argumente);
    prozess.waitForFinished(60000);
    return {prozess.exitCode(), prozess.readAllStandardOutput(), prozess.readAllStandardError()};
}

// The statistics line of tarvello-replay --zahlen --statistik --json.
json ReplayStatistik(const QString& datei)
{
    const Lauf lauf = Starten(TARVELLO_REPLAY, {"--zahlen", "--statistik", "--json", datei});
    const QList<QByteArray> zeilen = lauf.Aus.trimmed().split('\n');
    return json::parse(zeilen.back().toStdString()).at("statistik");
}

void SpalteVergleichen(const Zahlenmodell& tabelle, int spalte, const json& erwartet)
{
    QCOMPARE(tabelle.rowCount(), 37);
    for (int zahl = 0; zahl < 37; ++zahl) {
        const QVariant wert = tabelle.index(zahl, spalte).data(Zahlenmodell::Zahlrolle);
        if (erwartet.at(zahl).is_null())
            QVERIFY(!wert.isValid());
        else
            QCOMPARE(wert.toDouble(), erwartet.at(zahl).get<double>());
    }
}

template <typename Feld>
Feld* FeldNamens(QWidget& seite, const QString& name)
{
    for (Feld* feld : seite.findChildren<Feld*>())
        if (feld->accessibleName() == name) return feld;
    return nullptr;
}

// Evaluates and waits until the run has ended, whatever its outcome.
bool AuswertenUndWarten(Backtestseite& seite)
{
    QSignalSpy beendet(&seite, &Backtestseite::Beendet);
    return seite.Auswerten() && (beendet.size() > 0 || beendet.wait(60000));
}

}  // namespace

class TestBacktestseite : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;

    QString Datei(const QString& name, const std::string& inhalt)
    {
        const QString pfad = ordner_.filePath(name);
        QFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(pfad));
        datei.write(inhalt.data(), static_cast<qint64>(inhalt.size()));
        return pfad;
    }

    // A page showing the result of a small list, as the previous result.
    std::shared_ptr<const Backtestbefund> Vorher(Backtestseite& seite)
    {
        if (!seite.Oeffnen(Datei("vorher.txt", Liste(400))) || !AuswertenUndWarten(seite)) return nullptr;
        return seite.Befund();
    }

private slots:
    void initTestCase()
    {
        // Never the user's settings.
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ordner_.filePath("einstellungen"));
    }

    void init() { QSettings().clear(); }

    void gleicheZahlenWieReplay_data()
    {
        QTest::addColumn<bool>("imFormular");
        QTest::newRow("Direktiven in der Datei") << false;
        QTest::newRow("Direktiven im Formular") << true;
    }

    // Every figure of the tables equals tarvello-replay's on the file with
    // the directives, whether they stand in the file or in the form.
    void gleicheZahlenWieReplay()
    {
        QFETCH(bool, imFormular);
        const std::string liste = Liste(2000);
        const QString mitDirektiven = Datei("mit.txt", Direktiven + liste);
        json erwartet = ReplayStatistik(mitDirektiven);
        // Lines are those of the file read: without the two directive lines.
        if (imFormular) erwartet["permanenz"]["laengsteWiederholung"]["zeile"] =
            erwartet["permanenz"]["laengsteWiederholung"]["zeile"].get<int>() - 2;

        Backtestseite seite;
        if (imFormular) {
            FeldNamens<QLineEdit>(seite, "Anfangssaldo")->setText("300");
            QComboBox* spiele = FeldNamens<QComboBox>(seite, "Spiele");
            spiele->setCurrentIndex(spiele->findData("2/3,favoriten"));
        }
        QVERIFY(seite.Oeffnen(imFormular ? Datei("ohne.txt", liste) : mitDirektiven));
        QCOMPARE(FeldNamens<QComboBox>(seite, "Format")->currentText(), "Liste (viele Zahlen je Zeile)");
        QVERIFY(AuswertenUndWarten(seite));
        QVERIFY(seite.Befund());

        std::set<std::string> gesehen;
        KennwerteVergleichen(seite.Systemtabelle(), erwartet, gesehen);
        KennwerteVergleichen(seite.Permanenztabelle(), erwartet, gesehen);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(gesehen, Kennwertschluessel(erwartet, Felder::Auslassen));
        SpalteVergleichen(seite.Zahlentabelle(), 1, erwartet.at("permanenz").at("anzahl"));
        SpalteVergleichen(seite.Zahlentabelle(), 3, erwartet.at("permanenz").at("coupsSeit"));
        SpalteVergleichen(seite.Zahlentabelle(), 4, erwartet.at("permanenz").at("laengsteAbwesenheit"));
        QVERIFY(erwartet.at("permanenz").at("laengsteWiederholung").at("erfassungsfehler").get<bool>());
    }

    // A range of coups is played again for the chart alone, one column per
    // coup as before; the tables stay; the whole chart comes back.
    void ausschnitt()
    {
        Backtestseite seite;
        seite.resize(1000, 700);
        QVERIFY(seite.Oeffnen(Datei("ganz.txt", Liste(2000))));
        QVERIFY(AuswertenUndWarten(seite));
        const auto ganz = seite.Befund();
        const TarvelloSaldoverlauf& alle = ganz->Verlauf();
        QCOMPARE(alle.Coups, 2000);
        QCOMPARE(alle.AnzahlSpalten, std::size_t{2000});

        QSignalSpy beendet(&seite, &Backtestseite::Beendet);
        QVERIFY(seite.Ausschnitt(501, 800));
        QVERIFY(beendet.wait(60000));
        QCOMPARE(seite.Befund(), ganz);
        const TarvelloSaldoverlauf& teil = seite.Diagramm().Befund()->Verlauf();
        QCOMPARE(teil.VorCoups, 500);
        QCOMPARE(teil.Coups, 300);
        QCOMPARE(teil.AnzahlSpalten, std::size_t{300});
        for (std::size_t i = 0; i < teil.AnzahlSpalten; ++i) {
            const TarvelloSaldospalte& a = alle.Spalten[500 + i];
            const TarvelloSaldospalte& t = teil.Spalten[i];
            QCOMPARE(t.ErsterCoup, a.ErsterCoup);
            QCOMPARE(t.SaldoLetzter, a.SaldoLetzter);
            QCOMPARE(t.Erwartung, a.Erwartung);
        }
        QCOMPARE(teil.Startsaldo, static_cast<std::int64_t>(alle.Spalten[499].SaldoLetzter));
        const int mitte = seite.Diagramm().width() / 2;
        QVERIFY(seite.Diagramm().Ablesung(mitte).startsWith("Coup "));
        QVERIFY(seite.Diagramm().CoupBei(mitte) > 600 && seite.Diagramm().CoupBei(mitte) < 700);

        seite.GanzerVerlauf();
        QCOMPARE(seite.Diagramm().Befund(), ganz);
    }

    // The exports: the chart as PNG or SVG at the size asked for, the tables
    // as CSV; a file that cannot be written gets a German reason, and no
    // file is left behind.
    void exporte()
    {
        Backtestseite seite;
        QVERIFY(Vorher(seite));
        const auto malen = [&](QPainter& maler, const QSize& groesse) { seite.Diagramm().Malen(maler, groesse); };
        QCOMPARE(DiagrammAblegen(ordner_.filePath("bild.png"), QSize(600, 400), malen), QString());
        QCOMPARE(QImage(ordner_.filePath("bild.png")).size(), QSize(600, 400));
        QCOMPARE(DiagrammAblegen(ordner_.filePath("bild.svg"), QSize(600, 400), malen), QString());
        QFile svg(ordner_.filePath("bild.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly) && svg.readAll().contains("<svg"));

        QCOMPARE(DateiAblegen(ordner_.filePath("bericht.csv"), Berichtsinhalt(*seite.Befund())), QString());
        QFile csv(ordner_.filePath("bericht.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QVERIFY(csv.readAll().startsWith("Statistik: Das System\nPosten;Wert;Bemerkung\nCoups;400;\n"));

        const QString fehlt = ordner_.filePath("fehlt/bild.png");
        QCOMPARE(DiagrammAblegen(fehlt, QSize(600, 400), malen),
                 "Die Datei 'bild.png' kann nicht geschrieben werden: das Verzeichnis gibt es nicht");
        QVERIFY(!QFile::exists(fehlt));
        QCOMPARE(DiagrammAblegen(ordner_.filePath("bild.gif"), QSize(600, 400), malen),
                 "'bild.gif': ein Diagramm wird als .png oder .svg gespeichert.");
    }

    void protokollWieReplay_data()
    {
        QTest::addColumn<bool>("liste");
        QTest::newRow("Liste, Direktiven im Formular") << true;
        QTest::newRow("getippt, abgelehnte Zeilen") << false;
    }

    // Datei → "Protokoll speichern…" writes tarvello-replay --json's log,
    // byte for byte, the form's directives as lines before the file's.
    void protokollWieReplay()
    {
        QFETCH(bool, liste);
        const std::string inhalt = liste ? Liste(120) : "17\n\n00\n 5\nx\n36\n0\n";
        const QString mitDirektiven = Datei("mit.txt", Direktiven + inhalt);
        QStringList optionen{"--json", mitDirektiven};
        if (liste) optionen.insert(1, "--zahlen");
        const Lauf replay = Starten(TARVELLO_REPLAY, optionen);
        QCOMPARE(replay.Status, 0);

        Auswertungsfenster fenster;
        Backtestseite& seite = fenster.Backtest();
        FeldNamens<QLineEdit>(seite, "Anfangssaldo")->setText("300");
        QComboBox* spiele = FeldNamens<QComboBox>(seite, "Spiele");
        spiele->setCurrentIndex(spiele->findData("2/3,favoriten"));
        QVERIFY(seite.Oeffnen(Datei("ohne.txt", inhalt)));
        QVERIFY(AuswertenUndWarten(seite));

        QSignalSpy gespeichert(&fenster, &Auswertungsfenster::ProtokollGespeichert);
        const QString pfad = ordner_.filePath("protokoll.jsonl");
        QVERIFY(fenster.ProtokollSpeichern(pfad));
        QVERIFY(gespeichert.wait(60000));
        QCOMPARE(gespeichert.front().front().toString(), QString());
        QFile protokoll(pfad);
        QVERIFY(protokoll.open(QIODevice::ReadOnly));
        QCOMPARE(protokoll.readAll(), replay.Aus);
    }

    // A log that cannot be written gets the writer's German reason, before
    // the permanence is played again.
    void protokollNichtSchreibbar()
    {
        Auswertungsfenster fenster;
        QVERIFY(Vorher(fenster.Backtest()));
        QSignalSpy gespeichert(&fenster, &Auswertungsfenster::ProtokollGespeichert);
        const Meldung meldung = MeldungBeantworten([&] {
            QVERIFY(fenster.ProtokollSpeichern(ordner_.filePath("fehlt/protokoll.jsonl")));
            QCOMPARE(gespeichert.size(), 1);
        });
        QCOMPARE(meldung.Text,
                 "Die Datei 'protokoll.jsonl' kann nicht geschrieben werden: das Verzeichnis gibt es nicht");
        QCOMPARE(gespeichert.front().front().toString(), meldung.Text);
    }

    void datenfehlerBehaeltErgebnis_data()
    {
        QTest::addColumn<QString>("eintrag");
        QTest::newRow("Doppelnull") << "00";
        QTest::newRow("37") << "37";
        QTest::newRow("Buchstaben") << "x7";
    }

    // The message is tarvello-replay's, after the file's name; "Zeile
    // zeigen" shows the line; the previous result stays.
    void datenfehlerBehaeltErgebnis()
    {
        QFETCH(QString, eintrag);
        Backtestseite seite;
        const auto vorher = Vorher(seite);
        QVERIFY(vorher);
        const QString datei = Datei("fehler.txt", "1, 2, 3\n4, " + eintrag.toStdString() + ", 6\n");
        const Lauf replay = Starten(TARVELLO_REPLAY, {"--zahlen", datei});
        QCOMPARE(replay.Status, 2);
        const QString replaymeldung = QString::fromUtf8(replay.Fehler.trimmed()).remove("tarvello-replay: ");

        QVERIFY(seite.Oeffnen(datei));
        const QList<Meldung> meldungen =
            MeldungenBeantworten([&] { QVERIFY(AuswertenUndWarten(seite)); }, {"&Zeile zeigen"});
        QCOMPARE(meldungen.size(), 2);
        QCOMPARE(meldungen[0].Text, "fehler.txt: " + replaymeldung);
        QCOMPARE(meldungen[0].Symbol, QMessageBox::Critical);
        QCOMPARE(meldungen[1].Text, "Zeile 2 von fehler.txt:\n\n4, " + eintrag + ", 6");
        QCOMPARE(seite.Befund(), vorher);
    }

    void unbrauchbareDatei_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");  // empty name: a folder of that name
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Ordner") << "ordner" << QByteArray() << "'ordner' ist ein Ordner, keine Permanenz.";
        QTest::newRow("leer") << "leer.txt" << QByteArray("") << "Die Datei 'leer.txt' ist leer.";
        QTest::newRow("kein UTF-8") << "latin1.txt" << QByteArray("12\n13\nM\xfc\x6c\x6c\n")
                                    << "Die Datei 'latin1.txt' ist kein UTF-8-Text (ab Zeile 3); bitte als UTF-8 "
                                       "speichern.";
        QTest::newRow("fehlt") << "fehlt.txt" << QByteArray() << "Die Datei 'fehlt.txt' gibt es nicht.";
    }

    // One message each; the page keeps its permanence and its result.
    void unbrauchbareDatei()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, meldung);
        Backtestseite seite;
        const auto vorher = Vorher(seite);
        QVERIFY(vorher);
        QString pfad = ordner_.filePath(name);
        if (name == "ordner") QVERIFY(QDir(ordner_.path()).mkpath(name));
        if (!inhalt.isNull()) pfad = Datei(name, inhalt.toStdString());

        bool genommen = true;
        const Meldung gezeigt = MeldungBeantworten([&] { genommen = seite.Oeffnen(pfad); });
        QVERIFY(!genommen);
        QCOMPARE(gezeigt.Text, meldung);
        QVERIFY(AuswertenUndWarten(seite));
        QCOMPARE(seite.Befund()->Ergebnis().Summen.Coups, vorher->Ergebnis().Summen.Coups);
    }

    // A run cancelled at once leaves the previous result; the next runs.
    void abbrechenBehaeltErgebnis()
    {
        Backtestseite seite;
        const auto vorher = Vorher(seite);
        QVERIFY(vorher);
        QVERIFY(seite.Oeffnen(Datei("lang.txt", Liste(200000))));
        QSignalSpy beendet(&seite, &Backtestseite::Beendet);
        QVERIFY(seite.Auswerten());
        QVERIFY(seite.Laeuft());
        seite.Abbrechen();
        QVERIFY(beendet.wait(60000));
        QCOMPARE(seite.Befund(), vorher);
        QVERIFY(AuswertenUndWarten(seite));
        QCOMPARE(seite.Befund()->Ergebnis().Summen.Coups, 200000);
    }

    // A refused start balance gets the start-balance dialog's message, as
    // tarvello-sim --anfangssaldo gives it, and nothing runs.
    void anfangssaldoAbgelehnt()
    {
        const Lauf sim = Starten(TARVELLO_SIM, {"--anfangssaldo", "abc"});
        QCOMPARE(sim.Status, 2);
        const QString simmeldung = QString::fromUtf8(sim.Fehler.trimmed()).remove("tarvello-sim: --anfangssaldo: ")
                                     .remove(" (Hilfe: tarvello-sim --help)");

        Backtestseite seite;
        QVERIFY(seite.Oeffnen(Datei("kurz.txt", Liste(50))));
        FeldNamens<QLineEdit>(seite, "Anfangssaldo")->setText("abc");
        bool gestartet = true;
        const Meldung gezeigt = MeldungBeantworten([&] { gestartet = seite.Auswerten(); });
        QVERIFY(!gestartet);
        QCOMPARE(gezeigt.Text, "Anfangssaldo: " + simmeldung);
        QVERIFY(!seite.Befund());
    }

    // The file of the command line is evaluated at start, and the form's
    // values come from the last run.
    void dateiDerBefehlszeile()
    {
        QSettings().setValue("backtest/anfangssaldo", "300");
        QSettings().setValue("backtest/spiele", "2/3,favoriten");
        const std::string liste = Liste(1000);
        const json erwartet = ReplayStatistik(Datei("mit.txt", Direktiven + liste));

        Auswertungsfenster fenster;
        QSignalSpy beendet(&fenster.Backtest(), &Backtestseite::Beendet);
        fenster.Starten({Datei("ohne.txt", liste)});
        QVERIFY(beendet.size() > 0 || beendet.wait(60000));
        QCOMPARE(fenster.Seiten().currentWidget(), &fenster.Backtest());
        QVERIFY(fenster.Backtest().Befund());
        QCOMPARE(fenster.Backtest().Befund()->Statistik().Ergebnis(),
                 erwartet.at("system").at("ergebnis").get<std::int64_t>());
        fenster.close();
        QCOMPARE(QSettings().value("dateien/zuletzt").toStringList().value(0), ordner_.filePath("ohne.txt"));
    }

    void mehrereDateien()
    {
        Auswertungsfenster fenster;
        const Meldung gezeigt = MeldungBeantworten(
            [&] { fenster.Starten({Datei("a.txt", Liste(50)), Datei("b.txt", Liste(50))}); });
        QVERIFY(gezeigt.Gezeigt);
        QVERIFY(!fenster.Backtest().Befund());
        QVERIFY(!fenster.Backtest().Laeuft());
    }

    void hilfeUndFalscheOption()
    {
        const Lauf hilfe = Starten(TARVELLO_AUSWERTUNG, {"--help"});
        QCOMPARE(hilfe.Status, 0);
        QVERIFY(hilfe.Aus.startsWith("Aufruf: tarvello-auswertung [DATEI]\n"));
        const Lauf falsch = Starten(TARVELLO_AUSWERTUNG, {"-platform", "offscreen", "--gibtsnicht"});
        QCOMPARE(falsch.Status, 2);
        QCOMPARE(falsch.Fehler, "tarvello-auswertung: unbekannte Option '--gibtsnicht' (--help zeigt die Hilfe)\n");
    }
};

QTEST_MAIN(TestBacktestseite)
#include "tst_backtestseite.moc"
