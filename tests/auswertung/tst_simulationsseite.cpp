// The Simulation page against tarvello-sim --json with the same seed,
// figure for figure; a session played again on the Backtest page ends at
// the balance the simulation reported; cancelling; refused fields.
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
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
#include "meldefang.h"
#include "zeichnung/faecherdiagramm.h"

using namespace tarvello::auswertung;
using nlohmann::json;

namespace {

// The page's form and tarvello-sim's options for one run.
const QList<std::pair<QString, QString>> Formular{
    {"Sitzungen", "150"}, {"Coups", "400"}, {"Seed", "4711"},    {"Threads", "3"},
    {"Anfangssaldo", "250"}, {"Ruin", "-20"}};
const QStringList Optionen{"--sitzungen", "150", "--coups", "400", "--seed", "4711", "--threads", "1",
                           "--anfangssaldo", "250", "--spiele", "2/3,favoriten", "--ruin", "-20", "--json"};

QByteArray SimAusgabe(const QStringList& optionen)
{
    QProcess prozess;
    prozess.start(TARVELLO_SIM, optionen);
    prozess.waitForFinished(120000);
    return prozess.readAllStandardOutput();
}

QList<json> SimJson(const QStringList& optionen)
{
    QList<json> zeilen;
    for (const QByteArray& zeile : SimAusgabe(optionen).trimmed().split('\n'))
        zeilen.append(json::parse(zeile.toStdString()));
    return zeilen;
}

QString SimFehler(const QStringList& optionen)
{
    QProcess prozess;
    prozess.start(TARVELLO_SIM, optionen);
    prozess.waitForFinished(60000);
    return QString::fromUtf8(prozess.readAllStandardError().trimmed());
}

void Ausfuellen(Simulationsseite& seite, const QList<std::pair<QString, QString>>& werte)
{
    for (const auto& [name, wert] : werte)
        for (QLineEdit* feld : seite.findChildren<QLineEdit*>())
            if (feld->accessibleName() == name) feld->setText(wert);
    for (QComboBox* feld : seite.findChildren<QComboBox*>())
        if (feld->accessibleName() == "Spiele") feld->setCurrentIndex(feld->findData("2/3,favoriten"));
}

bool StartenUndWarten(Simulationsseite& seite)
{
    QSignalSpy beendet(&seite, &Simulationsseite::Beendet);
    return seite.Starten() && (beendet.size() > 0 || beendet.wait(120000));
}

}  // namespace

class TestSimulationsseite : public QObject {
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

    // Every figure of the report's table equals the summary of tarvello-sim
    // --json with the same seed (on another number of threads).
    void gleicheZahlenWieSim()
    {
        const json erwartet = SimJson(Optionen).back().at("zusammenfassung");
        Simulationsseite seite;
        Ausfuellen(seite, Formular);
        QVERIFY(StartenUndWarten(seite));
        QVERIFY(seite.Befund());
        QVERIFY(seite.Befund()->Ergebnis().Faecher);

        std::set<std::string> gesehen;
        KennwerteVergleichen(seite.Berichtstabelle(), erwartet, gesehen);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(gesehen, Kennwertschluessel(erwartet, Felder::JedesElement));
    }

    // Datei → "Protokoll speichern…" on this page writes what tarvello-sim
    // --json writes with the same options: a line per session and the
    // summary, byte for byte.
    void protokollWieSim()
    {
        QStringList optionen = Optionen;
        optionen[optionen.indexOf("--threads") + 1] = "3";
        const QByteArray erwartet = SimAusgabe(optionen);
        QVERIFY(erwartet.count('\n') == 151);

        Auswertungsfenster fenster;
        fenster.Seiten().setCurrentWidget(&fenster.Simulation());
        Ausfuellen(fenster.Simulation(), Formular);
        QVERIFY(StartenUndWarten(fenster.Simulation()));
        QSignalSpy gespeichert(&fenster, &Auswertungsfenster::ProtokollGespeichert);
        const QString pfad = ordner_.filePath("sitzungen.jsonl");
        QVERIFY(fenster.ProtokollSpeichern(pfad));
        QCOMPARE(gespeichert.size(), 1);
        QCOMPARE(gespeichert.front().front().toString(), QString());
        QFile protokoll(pfad);
        QVERIFY(protokoll.open(QIODevice::ReadOnly));
        QCOMPARE(protokoll.readAll(), erwartet);
    }

    // Under the mouse the fan chart reads out the column drawn there: the
    // coup, the five percentiles and the house's expectation; nothing
    // outside the plot.
    void faecherAblesung()
    {
        Simulationsseite seite;
        Ausfuellen(seite, Formular);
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
    // ends at the balance tarvello-sim reports for it.
    void sitzungNachspielen()
    {
        const QList<json> zeilen = SimJson(Optionen);
        Auswertungsfenster fenster;
        Ausfuellen(fenster.Simulation(), Formular);
        QVERIFY(StartenUndWarten(fenster.Simulation()));
        for (const int nummer : {1, 77, 150}) {
            QSignalSpy beendet(&fenster.Backtest(), &Backtestseite::Beendet);
            fenster.Simulation().Nachspielen(static_cast<std::uint64_t>(nummer));
            QVERIFY(beendet.size() > 0 || beendet.wait(60000));
            QCOMPARE(fenster.Seiten().currentWidget(), &fenster.Backtest());
            const json& sitzung = zeilen.at(nummer - 1);
            QCOMPARE(sitzung.at("sitzung").get<int>(), nummer);
            QVERIFY(fenster.Backtest().Befund());
            QCOMPARE(fenster.Backtest().Befund()->Ergebnis().Endsaldo, sitzung.at("endsaldo").get<std::int32_t>());
            QCOMPARE(fenster.Backtest().Befund()->Ergebnis().Summen.Coups, 400);
        }
    }

    // A run cancelled at once leaves the previous result on the page.
    void abbrechenBehaeltErgebnis()
    {
        Simulationsseite seite;
        Ausfuellen(seite, Formular);
        QVERIFY(StartenUndWarten(seite));
        const auto vorher = seite.Befund();
        QVERIFY(vorher);
        Ausfuellen(seite, {{"Sitzungen", "1000000"}, {"Coups", "10000"}});
        QSignalSpy beendet(&seite, &Simulationsseite::Beendet);
        QVERIFY(seite.Starten());
        seite.Abbrechen();
        QVERIFY(beendet.wait(120000));
        QCOMPARE(seite.Befund(), vorher);
        QCOMPARE(seite.Berichtstabelle().index(0, 0).data(Postenmodell::Kennwertrolle).toMap().value("sitzungen"),
                 150.0);
    }

    void feldAbgelehnt_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("option");
        QTest::newRow("Sitzungen") << "Sitzungen" << "0" << "--sitzungen";
        QTest::newRow("Coups") << "Coups" << "10000001" << "--coups";
        QTest::newRow("Seed") << "Seed" << "-1" << "--seed";
        QTest::newRow("Ruin") << "Ruin" << "viel" << "--ruin";
        QTest::newRow("Anfangssaldo") << "Anfangssaldo" << "abc" << "--anfangssaldo";
    }

    // The message of tarvello-sim's option, with the field's name for it.
    void feldAbgelehnt()
    {
        QFETCH(QString, feld);
        QFETCH(QString, wert);
        QFETCH(QString, option);
        const QString simmeldung =
            SimFehler({option, wert}).remove("tarvello-sim: ").remove(" (Hilfe: tarvello-sim --help)");
        Simulationsseite seite;
        Ausfuellen(seite, {{feld, wert}});
        bool gestartet = true;
        const Meldung gezeigt = MeldungBeantworten([&] { gestartet = seite.Starten(); });
        QVERIFY(!gestartet);
        QCOMPARE(gezeigt.Text, QString(simmeldung).replace(option + ":", feld + ":"));
        QVERIFY(!seite.Befund());
    }
};

QTEST_MAIN(TestSimulationsseite)
#include "tst_simulationsseite.moc"
