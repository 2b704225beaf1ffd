// The Backtest page against tarvello-replay on the same file, figure for
// figure and its log byte for byte; its messages for bad files and data
// errors, which name the file that was played, show the place and keep the
// previous result; cancelling; a file opened during a run.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "auswertung/auswertungsfenster.h"
#include "auswertung/backtestbefund.h"
#include "auswertung/backtestseite.h"
#include "auswertung/postenmodell.h"
#include "auswertung/saldodiagrammfeld.h"
#include "auswertung/zahlenmodell.h"
#include "auswertung/zeilenauszug.h"
#include "kennwerte.h"
#include "meldefang.h"
#include "seitenhilfe.h"

using namespace tarvello::auswertung;
using nlohmann::json;

namespace {

const std::string Direktiven = "!Anfangssaldo 300\n!Maximaler Verlust 40\n!Favoritenspiel an\n";

// The statistics line of tarvello-replay --zahlen --statistik --json.
json ReplayStatistik(const QString& datei)
{
    const Werkzeuglauf lauf = Werkzeug(TARVELLO_REPLAY, {"--zahlen", "--statistik", "--json", datei});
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

bool AuswertenUndWarten(Backtestseite& seite)
{
    return StartenUndWarten(seite, [&] { return seite.Auswerten(); });
}

// A line of `laenge` bytes of ones and separators, ending in a blank.
std::string Einsen(std::size_t laenge)
{
    std::string zeile;
    while (zeile.size() < laenge) zeile += "1, ";
    zeile.resize(laenge);
    zeile.back() = ' ';
    return zeile;
}

}  // namespace

class TestBacktestseite : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;

    QString Datei(const QString& name, const std::string& inhalt) { return DateiAnlegen(ordner_.path(), name, inhalt); }

    // A page showing the result of a small list, as the previous result.
    std::shared_ptr<const Backtestbefund> Vorher(Backtestseite& seite)
    {
        if (!seite.Oeffnen(Datei("vorher.txt", Zahlenliste(400))) || !AuswertenUndWarten(seite)) return nullptr;
        return seite.Befund();
    }

private slots:
    void initTestCase() { Testumgebung(ordner_.path()); }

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
        const std::string liste = Zahlenliste(2000);
        const QString mitDirektiven = Datei("mit.txt", Direktiven + liste);
        json erwartet = ReplayStatistik(mitDirektiven);
        // Lines are those of the file read: without the three directive lines.
        if (imFormular) erwartet["permanenz"]["laengsteWiederholung"]["zeile"] =
            erwartet["permanenz"]["laengsteWiederholung"]["zeile"].get<int>() - 3;
        // The maximum loss decides this game: without it, it ends elsewhere.
        const json ohneMaxVerlust = ReplayStatistik(Datei("ohne-max.txt", "!Anfangssaldo 300\n!Favoritenspiel an\n" + liste));
        QVERIFY(ohneMaxVerlust.at("system") != erwartet.at("system"));

        Backtestseite seite;
        if (imFormular)
            Ausfuellen(seite, {{"Anfangssaldo", "300"}, {"Maximaler Verlust", "40"}, {"Spiele", "2/3,favoriten"}});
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
        QVERIFY(seite.Oeffnen(Datei("ganz.txt", Zahlenliste(2000))));
        QVERIFY(AuswertenUndWarten(seite));
        const auto ganz = seite.Befund();
        const TarvelloSaldoverlauf& alle = ganz->Verlauf();
        QCOMPARE(alle.Coups, 2000);
        QCOMPARE(alle.AnzahlSpalten, std::size_t{2000});

        QVERIFY(StartenUndWarten(seite, [&] { return seite.Ausschnitt(501, 800); }));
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
        const std::string inhalt = liste ? Zahlenliste(120) : "17\n\n00\n 5\nx\n36\n0\n";
        const QString mitDirektiven = Datei("mit.txt", Direktiven + inhalt);
        QStringList optionen{"--json", mitDirektiven};
        if (liste) optionen.insert(1, "--zahlen");
        const Werkzeuglauf replay = Werkzeug(TARVELLO_REPLAY, optionen);
        QCOMPARE(replay.Status, 0);

        Auswertungsfenster fenster;
        Backtestseite& seite = fenster.Backtest();
        Ausfuellen(seite, {{"Anfangssaldo", "300"}, {"Maximaler Verlust", "40"}, {"Spiele", "2/3,favoriten"}});
        QVERIFY(seite.Oeffnen(Datei("ohne.txt", inhalt)));
        QVERIFY(AuswertenUndWarten(seite));
        const QString pfad = ordner_.filePath("protokoll.jsonl");
        QVERIFY(ProtokollSchreiben(fenster, pfad));
        QCOMPARE(Inhalt(pfad), replay.Aus);
    }

    // A log that cannot be written gets the writer's German reason, before
    // the permanence is played again.
    void protokollNichtSchreibbar()
    {
        Auswertungsfenster fenster;
        QVERIFY(Vorher(fenster.Backtest()));
        QString meldung;
        bool geschrieben = true;
        const Meldung gezeigt = MeldungBeantworten(
            [&] { geschrieben = ProtokollSchreiben(fenster, ordner_.filePath("fehlt/protokoll.jsonl"), &meldung); });
        QVERIFY(!geschrieben);
        QCOMPARE(gezeigt.Text,
                 "Die Datei 'protokoll.jsonl' kann nicht geschrieben werden: das Verzeichnis gibt es nicht");
        QCOMPARE(meldung, gezeigt.Text);
    }

    void datenfehlerBehaeltErgebnis_data()
    {
        QTest::addColumn<QString>("eintrag");
        QTest::newRow("Doppelnull") << "00";
        QTest::newRow("37") << "37";
        QTest::newRow("Buchstaben") << "x7";
    }

    // The message is tarvello-replay's, after the file's name; "Zeile
    // zeigen" shows the line with the entry marked; the previous result
    // stays.
    void datenfehlerBehaeltErgebnis()
    {
        QFETCH(QString, eintrag);
        Backtestseite seite;
        const auto vorher = Vorher(seite);
        QVERIFY(vorher);
        const QString datei = Datei("fehler.txt", "1, 2, 3\n4, " + eintrag.toStdString() + ", 6\n");
        const Werkzeuglauf replay = Werkzeug(TARVELLO_REPLAY, {"--zahlen", datei});
        QCOMPARE(replay.Status, 2);
        const QString replaymeldung = QString::fromUtf8(replay.Fehler.trimmed()).remove("tarvello-replay: ");

        QVERIFY(seite.Oeffnen(datei));
        const QList<Meldung> meldungen =
            MeldungenBeantworten([&] { QVERIFY(AuswertenUndWarten(seite)); }, {"&Zeile zeigen"});
        QCOMPARE(meldungen.size(), 2);
        QCOMPARE(meldungen[0].Text, "fehler.txt: " + replaymeldung);
        QCOMPARE(meldungen[0].Symbol, QMessageBox::Critical);
        QCOMPARE(meldungen[1].Text, "Zeile 2, Spalte 4 von fehler.txt:\n\n4, »" + eintrag + "«, 6");
        QCOMPARE(seite.Befund(), vorher);
        QVERIFY2(seite.Stand().startsWith("fehlgeschlagen; gezeigt wird weiter vorher.txt, "), qPrintable(seite.Stand()));
    }

    void zeileZeigenBeiLangerZeile_data()
    {
        QTest::addColumn<int>("davor");  // bytes of the line before the wrong entry
        QTest::addColumn<int>("zeile");
        QTest::newRow("420 Zeichen, Spalte 417") << 416 << 2;
        QTest::newRow("eine Zeile von 8 MB") << 8'000'000 << 1;
    }

    // However far out on however long a line the wrong entry stands, "Zeile
    // zeigen" shows it, marked, with what stands around it.
    void zeileZeigenBeiLangerZeile()
    {
        QFETCH(int, davor);
        QFETCH(int, zeile);
        const std::string einsen = Einsen(static_cast<std::size_t>(davor));
        const QString datei = Datei("lang.txt", (zeile == 2 ? "5, 6\n" : "") + einsen + "37, 5\n");
        Backtestseite seite;
        QVERIFY(seite.Oeffnen(datei));
        const QList<Meldung> meldungen =
            MeldungenBeantworten([&] { QVERIFY(AuswertenUndWarten(seite)); }, {"&Zeile zeigen"});
        QCOMPARE(meldungen.size(), 2);
        QCOMPARE(meldungen[1].Text, QStringLiteral("Zeile %1, Spalte %2 von lang.txt:\n\n… ").arg(zeile).arg(davor + 1) +
                                        QString::fromStdString(einsen.substr(einsen.size() - 60)) + "»37«, 5");
    }

    void zeilenauszug_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("auszug");
        QTest::newRow("am Anfang") << QByteArray("00, 1\n") << 1 << 1 << "»00«, 1";
        QTest::newRow("CRLF, am Ende") << QByteArray("1\r\n2, 3, 37\r\n") << 2 << 7 << "2, 3, »37«";
        QTest::newRow("Umlaut davor") << QByteArray("ä, x7\n") << 1 << 5 << "ä, »x7«";
        QTest::newRow("ganze Zeile") << QByteArray("1\n!Anfangsaldo 5\n") << 2 << 0 << "!Anfangsaldo 5";
        QTest::newRow("ganze lange Zeile") << QByteArray(200, 'x') << 1 << 0 << QString(160, 'x') + " …";
        QTest::newRow("Rest des Eintrags begrenzt")
            << QByteArray("1, " + QByteArray(200, 'y')) << 1 << 4 << "1, »" + QString(60, 'y') + "« …";
    }

    // The excerpt keeps whole characters and marks the entry from its
    // column to the next separator.
    void zeilenauszug()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, zeile);
        QFETCH(int, spalte);
        QFETCH(QString, auszug);
        QCOMPARE(Zeilenauszug(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), zeile, spalte),
                 auszug);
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

    void dateiWaehrendLauf_data()
    {
        QTest::addColumn<QByteArray>("zweite");
        QTest::addColumn<QString>("meldung");  // empty: none, the second file's result shown
        QTest::newRow("zweite fehlerfrei") << QByteArray("1, 2\n3, 4\n") << QString();
        QTest::newRow("zweite mit 00")
            << QByteArray("1, 2\n3, 00\n") << "zweite.txt: Zeile 2, Spalte 4: '00' ist keine Zahl des Rades (0 bis 36)";
    }

    // A file opened while another is played (Ctrl+O during the progress
    // bar) cancels that run and is evaluated in its place: what the page
    // then shows, or the message it gives, is the second file's, under its
    // name; the first file's own data error never shows.
    void dateiWaehrendLauf()
    {
        QFETCH(QByteArray, zweite);
        QFETCH(QString, meldung);
        Auswertungsfenster fenster;
        Backtestseite& seite = fenster.Backtest();
        const auto vorher = Vorher(seite);
        QVERIFY(vorher);
        const QString erste = Datei("erste.txt", Zahlenliste(400000) + "00\n");
        const QString zweitePfad = Datei("zweite.txt", zweite.toStdString());
        const QList<Meldung> meldungen = MeldungenBeantworten([&] {
            QVERIFY(StartenUndWarten(seite, [&] {
                return fenster.OeffnenUndAuswerten(erste) && seite.Laeuft() && fenster.OeffnenUndAuswerten(zweitePfad);
            }));
        });
        QCOMPARE(FeldNamens<QLabel>(seite, "Datei")->text(), "zweite.txt");
        if (meldung.isEmpty()) {
            QCOMPARE(meldungen.size(), 0);
            QCOMPARE(seite.Befund()->Vorhaben().Quelle.Name, "zweite.txt");
            QCOMPARE(seite.Befund()->Ergebnis().Summen.Coups, 4);
            QVERIFY2(seite.Stand().startsWith("fertig: zweite.txt, "), qPrintable(seite.Stand()));
        } else {
            QCOMPARE(meldungen.size(), 1);
            QCOMPARE(meldungen[0].Text, meldung);
            QCOMPARE(seite.Befund(), vorher);
            QVERIFY2(seite.Stand().startsWith("fehlgeschlagen; gezeigt wird weiter vorher.txt, "),
                     qPrintable(seite.Stand()));
        }
    }

    void einstellungAbgelehnt_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("option");
        QTest::newRow("Anfangssaldo") << "Anfangssaldo" << "abc" << "--anfangssaldo";
        QTest::newRow("Maximaler Verlust 0") << "Maximaler Verlust" << "0" << "--maxverlust";
        QTest::newRow("Maximaler Verlust Text") << "Maximaler Verlust" << "viel" << "--maxverlust";
    }

    // A refused start balance or maximum loss gets its dialog's message, as
    // tarvello-sim's option gives it, and nothing runs.
    void einstellungAbgelehnt()
    {
        QFETCH(QString, feld);
        QFETCH(QString, wert);
        QFETCH(QString, option);
        const QString simmeldung = SimMeldung({option, wert}, option, feld);
        Backtestseite seite;
        QVERIFY(seite.Oeffnen(Datei("kurz.txt", Zahlenliste(50))));
        Ausfuellen(seite, {{feld, wert}});
        bool gestartet = true;
        const Meldung gezeigt = MeldungBeantworten([&] { gestartet = seite.Auswerten(); });
        QVERIFY(!gestartet);
        QCOMPARE(gezeigt.Text, simmeldung);
        QVERIFY(!seite.Befund());
    }

    // The file of the command line is evaluated at start, and the form's
    // values come from the last run.
    void dateiDerBefehlszeile()
    {
        QSettings().setValue("backtest/anfangssaldo", "300");
        QSettings().setValue("backtest/maxverlust", "40");
        QSettings().setValue("backtest/spiele", "2/3,favoriten");
        const std::string liste = Zahlenliste(1000);
        const json erwartet = ReplayStatistik(Datei("mit.txt", Direktiven + liste));

        Auswertungsfenster fenster;
        QVERIFY(StartenUndWarten(fenster.Backtest(), [&] {
            fenster.Starten({Datei("ohne.txt", liste)});
            return fenster.Backtest().Laeuft();
        }));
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
            [&] { fenster.Starten({Datei("a.txt", Zahlenliste(50)), Datei("b.txt", Zahlenliste(50))}); });
        QVERIFY(gezeigt.Gezeigt);
        QVERIFY(!fenster.Backtest().Befund());
        QVERIFY(!fenster.Backtest().Laeuft());
    }
};

QTEST_MAIN(TestBacktestseite)
#include "tst_backtestseite.moc"
