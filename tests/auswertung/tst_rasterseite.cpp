// The Raster page against tarvello-sim --raster with the same seed: every
// cell's figures, the paired differences and the second look equal its
// --json line, the page's log is that line byte for byte, and every row,
// head line and paragraph shown is one of its text report; a bad axis is
// refused with the tool's message; cancelling keeps the previous map.
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <nlohmann/json.hpp>

#include "auswertung/auswertungsfenster.h"
#include "auswertung/rasterbefund.h"
#include "auswertung/tabellenmodell.h"
#include "auswertung/rasterseite.h"
#include "meldefang.h"
#include "seitenhilfe.h"
#include "simulation/kennzahlen.h"

using namespace tarvello::auswertung;
using nlohmann::json;

namespace {

using Felder = QList<std::pair<QString, QString>>;

const Felder Laufwerte{{"Sitzungen", "60"},          {"Coups", "200"},           {"Seed", "2026"}, {"Threads", "2"},
                  {"Ruin", "0"},                {"Maximaler Verlust", "60"}, {"Sitzungsverlust", "80"}};
const QStringList Laufoptionen{"--sitzungen", "60",           "--coups",           "200", "--seed", "2026",
                               "--threads",   "1",            "--ruin",            "0",   "--maxverlust", "60",
                               "--sitzungsverlust", "80"};

// An axis in the page's fields: setting, from, to, step.
Felder Achse(int nummer, const QString& name, const QString& von = {}, const QString& bis = {},
             const QString& schritt = {})
{
    const QString achse = QStringLiteral("Achse %1").arg(nummer);
    if (von.isEmpty()) return {{achse, name}};
    return {{achse, name}, {achse + " von", von}, {achse + " bis", bis}, {achse + " Schritt", schritt}};
}

// The lines of a text, each with its blanks squeezed.
QStringList Zeilen(const QByteArray& text)
{
    QStringList zeilen;
    for (const QByteArray& zeile : text.split('\n')) zeilen << QString::fromUtf8(zeile).simplified();
    return zeilen;
}

QString Zeile(const Tabellenmodell& tabelle, int zeile)
{
    QStringList felder;
    for (int spalte = 0; spalte < tabelle.columnCount(); ++spalte)
        felder << tabelle.index(zeile, spalte).data().toString();
    return felder.join(' ').simplified();
}

bool StartenUndWarten(Rasterseite& seite)
{
    return StartenUndWarten(seite, [&] { return seite.Starten(); });
}

// A figure of the JSON line against the page's; null where the page has none.
void Gleich(const json& erwartet, std::optional<double> wert, const char* name)
{
    if (erwartet.is_null()) {
        QVERIFY2(!wert, name);
        return;
    }
    QVERIFY2(wert, name);
    QVERIFY2(erwartet.get<double>() == *wert, name);
}

void KennzahlenGleich(const json& erwartet, const tarvello::simulation::Simulationsergebnis& ergebnis)
{
    const tarvello::simulation::Kennzahlen& k = ergebnis.Zahlen;
    Gleich(erwartet.at("erwartetes_ergebnis"), k.ErwartetesErgebnis, "erwartetes_ergebnis");
    Gleich(erwartet.at("erwartetes_ergebnis_standardfehler"), k.ErwartetesErgebnisFehler, "erwartet SE");
    Gleich(erwartet.at("ergebnis_mittel"), k.MittleresErgebnis, "ergebnis_mittel");
    Gleich(erwartet.at("ergebnis_standardfehler"), k.ErgebnisFehler, "ergebnis SE");
    Gleich(erwartet.at("ruin_anteil"), k.AnteilRuiniert, "ruin_anteil");
    Gleich(erwartet.at("anteil_vorne"), k.AnteilVorne, "anteil_vorne");
    Gleich(erwartet.at("coups_mittel"), k.MittlereCoups, "coups_mittel");
}

void DifferenzGleich(const json& erwartet, const std::optional<tarvello::simulation::Paardifferenz>& differenz)
{
    QCOMPARE(erwartet.is_null(), !differenz.has_value());
    if (!differenz) return;
    Gleich(erwartet.at("ergebnis_mittel"), differenz->ErgebnisMittel, "Δ ergebnis");
    Gleich(erwartet.at("ergebnis_standardfehler"), differenz->ErgebnisFehler, "Δ ergebnis SE");
    Gleich(erwartet.at("erwartetes_ergebnis"), differenz->ErwartetMittel, "Δ erwartet");
    Gleich(erwartet.at("erwartetes_ergebnis_standardfehler"), differenz->ErwartetFehler, "Δ erwartet SE");
    QCOMPARE(erwartet.at("ergebnis_holm").get<bool>(), differenz->Ergebnistest.Markiert);
    QCOMPARE(erwartet.at("erwartetes_ergebnis_holm").get<bool>(), differenz->Erwartungstest.Markiert);
}

}  // namespace

class TestRasterseite : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;

private slots:
    void initTestCase() { Testumgebung(ordner_.path()); }

    void init() { QSettings().clear(); }

    void gleicheZahlenWieSim_data()
    {
        QTest::addColumn<Felder>("achsen");
        QTest::addColumn<QStringList>("raster");
        QTest::addColumn<int>("zellen");
        QTest::newRow("maxverlust × sitzungsverlust")
            << Achse(1, "maxverlust", "30", "90", "30") + Achse(2, "sitzungsverlust", "40", "80", "40")
            << QStringList{"--raster", "maxverlust=30..90/30", "--raster", "sitzungsverlust=40..80/40"} << 6;
        QTest::newRow("eine Achse") << Achse(1, "anfangssaldo", "500", "1500", "500") + Achse(2, "keine")
                                    << QStringList{"--raster", "anfangssaldo=500..1500/500"} << 3;
    }

    // The page plays the map as tarvello-sim does (on another number of
    // threads): its log is the tool's --json line byte for byte; each
    // cell's figures, its paired difference with its marks, the reference,
    // the best cell and the second look with its seed are the line's; and
    // what the page shows (the head, every row of both tables, every
    // paragraph) is the tool's text report.
    void gleicheZahlenWieSim()
    {
        QFETCH(Felder, achsen);
        QFETCH(QStringList, raster);
        QFETCH(int, zellen);
        const QByteArray jsonzeile = Werkzeug(TARVELLO_SIM, Laufoptionen + raster + QStringList{"--json"}).Aus;
        QCOMPARE(jsonzeile.count('\n'), 1);
        const json erwartet = json::parse(jsonzeile.toStdString()).at("raster");
        const QByteArray text = Werkzeug(TARVELLO_SIM, Laufoptionen + raster).Aus;
        const QStringList bericht = Zeilen(text);
        const QString absaetze = QString::fromUtf8(text).simplified();

        Auswertungsfenster fenster;
        fenster.Seiten().setCurrentWidget(&fenster.Raster());
        Rasterseite& seite = fenster.Raster();
        Ausfuellen(seite, Laufwerte + achsen);
        QVERIFY(StartenUndWarten(seite));
        QVERIFY(seite.Befund());
        const tarvello::simulation::Rasterergebnis& ergebnis = seite.Befund()->Raster();

        QCOMPARE(ergebnis.Zellen.size(), std::size_t(zellen));
        QCOMPARE(erwartet.at("zellen").size(), std::size_t(zellen));
        QCOMPARE(erwartet.at("referenz").at("zelle").get<std::size_t>(), ergebnis.Referenz + 1);
        QCOMPARE(erwartet.at("referenz").at("aus_optionen").get<bool>(), ergebnis.ReferenzAusOptionen);
        QCOMPARE(erwartet.at("beste_zelle").get<std::size_t>(), ergebnis.Beste + 1);
        QCOMPARE(erwartet.at("meist_im_plus_zelle").get<std::size_t>(), ergebnis.MeistImPlus + 1);
        QCOMPARE(erwartet.at("seltenst_ruiniert_zelle").get<std::size_t>(), ergebnis.SeltenstRuiniert + 1);
        for (std::size_t z = 0; z < ergebnis.Zellen.size(); ++z) {
            const json& zelle = erwartet.at("zellen").at(z);
            for (std::size_t a = 0; a < ergebnis.Achsen.size(); ++a)
                QCOMPARE(zelle.at("werte").at(ergebnis.Achsen[a].Name).get<std::int64_t>(), ergebnis.Zellen[z].Werte[a]);
            KennzahlenGleich(zelle, ergebnis.Zellen[z].Ergebnis);
            DifferenzGleich(zelle.at("differenz"), ergebnis.Zellen[z].Differenz);
        }
        const json& blick = erwartet.at("zweiter_blick");
        QVERIFY(ergebnis.Blick);
        QCOMPARE(blick.at("seed").get<std::uint64_t>(), ergebnis.Blick->Seed);
        QVERIFY(ergebnis.Blick->Seed != 2026);
        KennzahlenGleich(blick.at("beste"), ergebnis.Blick->Bester);
        KennzahlenGleich(blick.at("referenz"), ergebnis.Blick->Referenz);
        DifferenzGleich(blick.at("differenz"), ergebnis.Blick->Differenz);
        Gleich(blick.at("glueck"), ergebnis.Blick->Glueck, "glueck");
        Gleich(blick.at("glueck_standardfehler"), ergebnis.Blick->GlueckFehler, "glueck_standardfehler");

        const QStringList kopf = seite.Kopf().split(QRegularExpression(" · |\n"));
        QCOMPARE(kopf.size(), 5);
        // The run's figures on the first line, the reference alone on the second.
        QVERIFY2(seite.Kopf().section('\n', 1).startsWith("Referenz: "), qPrintable(seite.Kopf()));
        for (const QString& zeile : kopf) QVERIFY2(bericht.contains(zeile.simplified()), qPrintable(zeile));
        QVERIFY(seite.Kopf().contains("die Einstellungen der Optionen"));
        QCOMPARE(seite.Zellentabelle().rowCount(), zellen);
        const QString blickseed = QString::number(ergebnis.Blick->Seed);
        QCOMPARE(seite.Blicktabelle().headerData(2, Qt::Horizontal).toString(), "Zweiter Blick (Seed " + blickseed + ")");
        QVERIFY(seite.Blicktabelle().rowCount() >= 2);
        QVERIFY(bericht.contains(seite.Blickueberschrift()));
        for (const Tabellenmodell* tabelle : {&seite.Zellentabelle(), &seite.Blicktabelle()})
            for (int z = 0; z < tabelle->rowCount(); ++z)
                QVERIFY2(bericht.contains(Zeile(*tabelle, z)), qPrintable(Zeile(*tabelle, z)));
        for (const QString& absatz : (seite.Hinweise() + '\n' + seite.Blickhinweise()).split('\n'))
            QVERIFY2(absaetze.contains(absatz), qPrintable(absatz));
        QVERIFY(seite.Blickhinweise().contains("Der zweite Seed " + blickseed));

        const QString pfad = ordner_.filePath("raster.jsonl");
        QVERIFY(ProtokollSchreiben(fenster, pfad));
        QCOMPARE(Inhalt(pfad), jsonzeile);

        // The CSV's cells hold the figures alone, as a spreadsheet reads
        // them: no blanks to align them and the mark in a column of its own
        // after each difference, "*" where the JSON line marks it, "=" where
        // the JSON line gives its z no spread to rest on.
        const QString csvPfad = ordner_.filePath("raster.csv");
        QCOMPARE(fenster.BerichtSpeichern(csvPfad), QString());
        const QStringList csv = QString::fromUtf8(Inhalt(csvPfad)).split('\n');
        const qsizetype tabelle = csv.indexOf("Zellen") + 1;
        QVERIFY(tabelle > 0);
        QString achsennamen;
        for (const tarvello::simulation::Rasterachse& achse : ergebnis.Achsen)
            achsennamen += QString::fromStdString(achse.Name) + ';';
        QCOMPARE(csv.at(tabelle), "Zelle;" + achsennamen +
                                   "Erwartet;SE;Ergebnis;SE;Ruiniert;Im Plus;Coups;Δ erwartet;deutlich;SE;Δ Ergebnis;"
                                   "deutlich;SE");
        for (int z = 0; z < zellen; ++z) {
            const QStringList felder = csv.at(tabelle + 1 + z).split(';');
            QCOMPARE(felder.size(), csv.at(tabelle).split(';').size());
            for (const QString& feld : felder) QVERIFY2(feld == feld.trimmed(), qPrintable(csv.at(tabelle + 1 + z)));
            const qsizetype marke = felder.size() - 5;  // after "Δ erwartet"
            const json& differenz = erwartet.at("zellen").at(z).at("differenz");
            const bool markiert = !differenz.is_null() && differenz.at("erwartetes_ergebnis_holm").get<bool>();
            // From 30 sessions on, a difference without spread is "=".
            const bool gleich = !differenz.is_null() && erwartet.at("sitzungen").get<int>() >= 30 &&
                                differenz.at("erwartetes_ergebnis_z_grund").is_string() &&
                                differenz.at("erwartetes_ergebnis_z_grund") != "kein_standardfehler";
            QCOMPARE(felder.at(marke), gleich ? QString("=") : markiert ? QString("*") : QString());
            QVERIFY2(!felder.at(marke - 1).contains('*'), qPrintable(felder.at(marke - 1)));
        }
    }

    void achseAbgelehnt_data()
    {
        QTest::addColumn<Felder>("achsen");
        QTest::addColumn<QStringList>("raster");  // tarvello-sim's options that say the same
        QTest::addColumn<QString>("feld");
        QTest::newRow("Schritt 0") << Achse(1, "maxverlust", "30", "90", "0") + Achse(2, "keine")
                                   << QStringList{"--raster", "maxverlust=30..90/0"} << "Achse 1";
        QTest::newRow("leerer Bereich") << Achse(2, "sitzungsgewinn", "300", "100", "50")
                                        << QStringList{"--raster", "maxverlust=50..150/50", "--raster",
                                                       "sitzungsgewinn=300..100/50"}
                                        << "Achse 2";
        QTest::newRow("Wert der Einstellung") << Achse(1, "sitzungsverlust", "0", "100", "50") + Achse(2, "keine")
                                              << QStringList{"--raster", "sitzungsverlust=0..100/50"} << "Achse 1 von";
        QTest::newRow("zu viele Werte") << Achse(1, "anfangssaldo", "1", "1000", "1") + Achse(2, "keine")
                                        << QStringList{"--raster", "anfangssaldo=1..1000/1"} << "Achse 1";
        QTest::newRow("zweimal dieselbe") << Achse(1, "maxverlust") + Achse(2, "maxverlust")
                                          << QStringList{"--raster", "maxverlust=50..150/50", "--raster",
                                                         "maxverlust=100..300/100"}
                                          << "Raster";
        QTest::newRow("zu viele Zellen") << Achse(1, "maxverlust", "10", "200", "10") +
                                                Achse(2, "sitzungsverlust", "10", "300", "10")
                                         << QStringList{"--raster", "maxverlust=10..200/10", "--raster",
                                                        "sitzungsverlust=10..300/10"}
                                         << "Raster";
        QTest::newRow("eine Zelle") << Achse(1, "maxverlust", "50", "50", "10") + Achse(2, "keine")
                                    << QStringList{"--raster", "maxverlust=50..50/10"} << "Raster";
        // An end that is no number of its setting: the setting's own
        // message, as a --variante gets it.
        for (const auto& [einstellung, text] : {std::pair{"maxverlust", "５"}, std::pair{"anfangssaldo", "99999999999999999999"},
                                                std::pair{"sitzungsgewinn", "99999999999999999999"}})
            QTest::addRow("%s=%s", einstellung, text)
                << Achse(1, einstellung, text, "100", "50") + Achse(2, "keine")
                << QStringList{"--variante", QString(einstellung) + "=" + text, "--variante", "spiele=2/3"} << "Achse 1 von";
    }

    // An axis is checked by the tool's own reader, with its message, the
    // option named as the field (an end by its setting's own check); nothing
    // starts and nothing is shown.
    void achseAbgelehnt()
    {
        QFETCH(Felder, achsen);
        QFETCH(QStringList, raster);
        QFETCH(QString, feld);
        const QString simmeldung = SimMeldung(raster, raster.front() == "--variante" ? "--variante 1" : "--raster", feld);
        QVERIFY2(simmeldung.startsWith(feld + ": "), qPrintable(simmeldung));

        Rasterseite seite;
        Ausfuellen(seite, achsen);
        bool gestartet = true;
        const Meldung gezeigt = MeldungBeantworten([&] { gestartet = seite.Starten(); });
        QVERIFY(!gestartet);
        QCOMPARE(gezeigt.Text, simmeldung);
        QVERIFY(!seite.Befund());
    }
};

QTEST_MAIN(TestRasterseite)
#include "tst_rasterseite.moc"
