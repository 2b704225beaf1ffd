// The Simulation page against tarvello-sim --json with the same seed,
// maximum loss and session stops, figure for figure and its log byte for
// byte, the paragraphs under its table as the text report's; a session
// played again on the Backtest page ends at the balance the simulation
// reported and leaves that page's form as it was; cancelling.
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "auswertung/auswertungsfenster.h"
#include "auswertung/backtestbefund.h"
#include "auswertung/backtestseite.h"
#include "auswertung/faecherdiagrammfeld.h"
#include "auswertung/postenmodell.h"
#include "auswertung/simulationsbefund.h"
#include "auswertung/simulationsseite.h"
#include "kennwerte.h"
#include "seitenhilfe.h"
#include "zeichnung/faecherdiagramm.h"

using namespace tarvello::auswertung;
using nlohmann::json;

namespace {

// The page's form and tarvello-sim's options for one run, with a maximum
// loss that restarts the progression and stops that end some of its
// sessions early.
const QList<std::pair<QString, QString>> Formular{
    {"Sitzungen", "150"},      {"Coups", "400"},        {"Seed", "4711"},           {"Threads", "3"},
    {"Anfangssaldo", "250"},   {"Ruin", "-20"},         {"Spiele", "2/3,favoriten"}, {"Sitzungsgewinn", "60"},
    {"Sitzungsverlust", "120"}, {"Maximaler Verlust", "80"}};
const QStringList Optionen{"--sitzungen", "150", "--coups", "400", "--seed", "4711", "--threads", "1",
                           "--anfangssaldo", "250", "--maxverlust", "80", "--spiele", "2/3,favoriten", "--ruin", "-20",
                           "--sitzungsgewinn", "60", "--sitzungsverlust", "120", "--json"};

QList<json> SimJson(const QStringList& optionen)
{
    QList<json> zeilen;
    for (const QByteArray& zeile : Werkzeug(TARVELLO_SIM, optionen).Aus.trimmed().split('\n'))
        zeilen.append(json::parse(zeile.toStdString()));
    return zeilen;
}

bool StartenUndWarten(Simulationsseite& seite)
{
    return StartenUndWarten(seite, [&] { return seite.Starten(); });
}

}  // namespace

class TestSimulationsseite : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;

private slots:
    void initTestCase() { Testumgebung(ordner_.path()); }

    void init() { QSettings().clear(); }

    // Every figure of the report's table equals the summary of tarvello-sim
    // --json with the same seed and stops (on another number of threads).
    void gleicheZahlenWieSim()
    {
        const json erwartet = SimJson(Optionen).back().at("zusammenfassung");
        QVERIFY(erwartet.at("sitzungsgewinn").get<int>() == 60);
        // The maximum loss decides these sessions: without it they end
        // elsewhere.
        QStringList ohne = Optionen;
        ohne.remove(ohne.indexOf("--maxverlust"), 2);
        QVERIFY(SimJson(ohne).back().at("zusammenfassung").at("ergebnis_mittel") != erwartet.at("ergebnis_mittel"));
        Simulationsseite seite;
        Ausfuellen(seite, Formular);
        QVERIFY(StartenUndWarten(seite));
        QVERIFY(seite.Befund());
        QVERIFY(seite.Befund()->Ergebnis().Faecher);

        std::set<std::string> gesehen;
        KennwerteVergleichen(seite.Berichtstabelle(), erwartet, gesehen);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(gesehen, Kennwertschluessel(erwartet, Felder::JedesElement));
        QCOMPARE(seite.Stand(), "fertig: Seed 4711");
    }

    void hinweiseWieSim_data()
    {
        QTest::addColumn<QString>("sitzungen");
        QTest::newRow("150 Sitzungen") << "150";
        QTest::newRow("12 Sitzungen, grob") << "12";
    }

    // Under the table stand the text report's paragraphs: what the measured
    // and the expected result are, and below 30 sessions that the
    // intervals are rough; the CSV carries them after the figures.
    void hinweiseWieSim()
    {
        QFETCH(QString, sitzungen);
        QStringList optionen = Optionen;
        optionen.removeLast();  // the text report, not --json
        optionen[optionen.indexOf("--sitzungen") + 1] = sitzungen;
        const QString bericht = QString::fromUtf8(Werkzeug(TARVELLO_SIM, optionen).Aus).simplified();

        Auswertungsfenster fenster;
        fenster.Seiten().setCurrentWidget(&fenster.Simulation());
        Ausfuellen(fenster.Simulation(), Formular);
        Ausfuellen(fenster.Simulation(), {{"Sitzungen", sitzungen}});
        QVERIFY(StartenUndWarten(fenster.Simulation()));
        const QStringList hinweise = fenster.Simulation().Hinweise().split('\n');
        QCOMPARE(hinweise.size(), sitzungen.toInt() < 30 ? 2 : 1);
        QVERIFY(hinweise.front().contains("das erwartete Ergebnis aus dem Einsatz"));
        QCOMPARE(hinweise.back().startsWith("Weniger als 30 Sitzungen"), sitzungen.toInt() < 30);
        const QString pfad = ordner_.filePath("bericht.csv");
        QCOMPARE(fenster.BerichtSpeichern(pfad), QString());
        const QString csv = QString::fromUtf8(Inhalt(pfad));
        for (const QString& absatz : hinweise) {
            QVERIFY2(bericht.contains(absatz), qPrintable(absatz));
            // A sentence with a semicolon stands quoted, as one field.
            QVERIFY2(csv.contains(absatz), qPrintable(absatz));
        }
    }

    // Datei → "Protokoll speichern…" on this page writes what tarvello-sim
    // --json writes with the same options: a line per session and the
    // summary, byte for byte, made again from the result's own plan (the
    // form changed meanwhile).
    void protokollWieSim()
    {
        QStringList optionen = Optionen;
        optionen[optionen.indexOf("--threads") + 1] = "3";
        const QByteArray erwartet = Werkzeug(TARVELLO_SIM, optionen).Aus;
        QCOMPARE(erwartet.count('\n'), 151);

        Auswertungsfenster fenster;
        fenster.Seiten().setCurrentWidget(&fenster.Simulation());
        Ausfuellen(fenster.Simulation(), Formular);
        QVERIFY(StartenUndWarten(fenster.Simulation()));
        Ausfuellen(fenster.Simulation(), {{"Seed", "1"}, {"Sitzungen", "3"}});
        const QString pfad = ordner_.filePath("sitzungen.jsonl");
        QVERIFY(ProtokollSchreiben(fenster, pfad));
        QCOMPARE(Inhalt(pfad), erwartet);
    }

    // Under the mouse the fan chart reads out the column drawn there: the
    // coup, the five percentiles and the house's expectation; nothing
    // outside the plot.
    void faecherAblesung()
    {
        Simulationsseite seite;
        Ausfuellen(seite, Formular);
        Ausfuellen(seite, {{"Sitzungsgewinn", ""}, {"Sitzungsverlust", ""}});
        QVERIFY(StartenUndWarten(seite));
        Faecherdiagrammfeld& feld = seite.Diagramm();
        feld.resize(900, 500);
        const TarvelloFaecher& faecher = seite.Befund()->Faecher();
        const QRectF f = tarvello::zeichnung::Faecherdiagramm(faecher, seite.Befund()->Titel()).Flaeche(feld.size());
        const TarvelloFaecherspalte& letzte = faecher.Spalten[faecher.AnzahlSpalten - 1];
        QCOMPARE(letzte.Coup, 400);
        const QLocale deutsch(QLocale::German);
        const auto ganz = [&](int stufe) { return deutsch.toString(letzte.Perzentile[stufe], 'f', 0); };
        QCOMPARE(feld.Ablesung(static_cast<int>(f.right())),
                 QStringLiteral("Coup 400: 5 %: %1, 25 %: %2, Median %3, 75 %: %4, 95 %: %5, Erwartung der Bank %6")
                     .arg(ganz(0), ganz(1), ganz(2), ganz(3), ganz(4), deutsch.toString(letzte.Erwartung, 'f', 1)));
        QVERIFY(feld.Ablesung(static_cast<int>(std::ceil(f.left()))).startsWith("Coup 0: 5 %: 250,"));
        const QString mitte = feld.Ablesung(static_cast<int>(f.center().x()));
        QVERIFY2(mitte.startsWith("Coup 19") || mitte.startsWith("Coup 20"), qPrintable(mitte));
        QCOMPARE(feld.Ablesung(static_cast<int>(f.left()) - 5), QString());
    }

    // "Sitzung nachspielen" plays the session on the Backtest page, which
    // ends at the balance tarvello-sim reports for it (stops included),
    // with the simulation's start balance, maximum loss and games; the
    // settings the user left in the Backtest form stay there.
    void sitzungNachspielen()
    {
        const QList<json> zeilen = SimJson(Optionen);
        Auswertungsfenster fenster;
        Ausfuellen(fenster.Backtest(), {{"Anfangssaldo", "900"}, {"Maximaler Verlust", "7"}, {"Spiele", "keine"}});
        Ausfuellen(fenster.Simulation(), Formular);
        QVERIFY(StartenUndWarten(fenster.Simulation()));
        for (const int nummer : {1, 77, 150}) {
            QVERIFY(StartenUndWarten(fenster.Backtest(), [&] {
                fenster.Simulation().Nachspielen(static_cast<std::uint64_t>(nummer));
                return fenster.Backtest().Laeuft();
            }));
            QCOMPARE(fenster.Seiten().currentWidget(), &fenster.Backtest());
            const json& sitzung = zeilen.at(nummer - 1);
            QCOMPARE(sitzung.at("sitzung").get<int>(), nummer);
            QVERIFY(fenster.Backtest().Befund());
            QCOMPARE(fenster.Backtest().Befund()->Ergebnis().Endsaldo, sitzung.at("endsaldo").get<std::int32_t>());
            QCOMPARE(fenster.Backtest().Befund()->Ergebnis().Summen.Coups, sitzung.at("coups").get<std::int64_t>());
            QVERIFY2(fenster.Backtest().Stand().contains(
                         "Anfangssaldo 250, maximaler Verlust 80, Spiele: 2/3 Gesetz und Favoritenspiel"),
                     qPrintable(fenster.Backtest().Stand()));
        }
        QCOMPARE(FeldNamens<QLineEdit>(fenster.Backtest(), "Anfangssaldo")->text(), "900");
        QCOMPARE(FeldNamens<QLineEdit>(fenster.Backtest(), "Maximaler Verlust")->text(), "7");
        QCOMPARE(FeldNamens<QComboBox>(fenster.Backtest(), "Spiele")->currentData().toString(), "keine");
    }
};

QTEST_MAIN(TestSimulationsseite)
#include "tst_simulationsseite.moc"
