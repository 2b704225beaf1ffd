// The backtest's statistics on a permanence short enough to work out by
// hand, the report that carries them, and the balance chart's series.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "programmlauf.h"
#include "tools/coupwerte.h"
#include "tools/saldoverlauf.h"
#include "tools/statistik.h"

namespace {

using tarvello::Coupbericht;
using tarvello::replay::Neustartzaehler;
using tarvello::replay::Coupwerte;
using tarvello::replay::Saldoverlauf;
using tarvello::replay::Statistik;

Coupwerte Coup(int zahl, int einsatz, int gewinn, Coupbericht neustarts = {})
{
    Coupwerte coup;
    coup.Zahl = zahl;
    coup.Einsatz = einsatz;
    coup.Gewinn = gewinn;
    coup.Neustarts = neustarts;
    return coup;
}

// Eight coups, one rejected entry. Results (win - stake so far) after each
// coup: 0, -2, 32, 28, 28, 24, 57, 52.
Statistik Beispiel()
{
    const std::vector<Coupwerte> coups = {
        Coup(5, 0, 0),  Coup(5, 2, 0), Coup(5, 2, 36), Coup(7, 4, 0),
        Coup(7, 0, 0),  Coup(1, 4, 0), Coup(2, 3, 36, {false, false, true}), Coup(3, 5, 0, {true, false, false}),
    };
    Statistik statistik;
    for (std::size_t i = 0; i < coups.size(); ++i) {
        Coupwerte coup = coups[i];
        coup.Zeile = 11 + static_cast<std::int64_t>(i);
        statistik.Coup(coup);
        if (i == 3) statistik.Abgelehnt();
    }
    return statistik;
}

TEST(Statistik, DasSystemVonHandGerechnet)
{
    const Statistik s = Beispiel();
    EXPECT_EQ(s.Coups(), 8);
    EXPECT_EQ(s.AbgelehnteEingaben(), 1);
    EXPECT_EQ(s.CoupsMitEinsatz(), 6);
    EXPECT_EQ(s.Treffer(), 2);
    EXPECT_DOUBLE_EQ(*s.Trefferquote(), 2.0 / 6);
    EXPECT_DOUBLE_EQ(*s.FaireTrefferquote(), 20.0 / (37 * 6));  // stakes 2+2+4+4+3+5
    EXPECT_EQ(s.Einsatz(), 20);
    EXPECT_EQ(s.Gewinn(), 72);
    EXPECT_EQ(s.Ergebnis(), 52);
    EXPECT_DOUBLE_EQ(*s.Rendite(), 2.6);
    // q = 3.6; W - qS over the staked coups: -7.2, 28.8, -14.4, -14.4, 25.2,
    // -18; squares 2255.04; SE = sqrt(6/5 * 2255.04) / 20
    EXPECT_NEAR(*s.Standardfehler(), std::sqrt(1.2 * 2255.04) / 20, 1e-12);
    EXPECT_NEAR(*s.AbstandZurBank(), (2.6 + 1.0 / 37) / (std::sqrt(1.2 * 2255.04) / 20), 1e-12);
    EXPECT_EQ(s.Neustarts(), (Neustartzaehler{1, 0, 1}));
    // from 32 after coup 3 down to 24 after coup 6; the later 57 -> 52 is less
    const Statistik::Fall& fall = s.TiefsterFall();
    EXPECT_EQ(fall.Tiefe, 8);
    EXPECT_EQ(fall.Hoch, 32);
    EXPECT_EQ(fall.HochCoup, 3);
    EXPECT_EQ(fall.Tief, 24);
    EXPECT_EQ(fall.TiefCoup, 6);
    // coups 4 and 6 missed; coup 5 had no stake and does not break the run
    EXPECT_EQ(s.LaengsteSerieOhneTreffer(), 2);
    EXPECT_EQ(s.LaengsteSerieOhneTrefferAb(), 4);
}

TEST(Statistik, DiePermanenzVonHandGerechnet)
{
    const Statistik s = Beispiel();
    EXPECT_EQ(s.Anzahl(5), 3);
    EXPECT_EQ(s.Anzahl(7), 2);
    EXPECT_EQ(s.Anzahl(0), 0);
    // sum of squared counts 16: chi-square = 16 / (8/37) - 8
    EXPECT_NEAR(*s.ChiQuadrat(), 66.0, 1e-12);
    EXPECT_FALSE(s.ChiQuadratAussagekraeftig());
    EXPECT_EQ(s.CoupsSeit(5), 5);
    EXPECT_EQ(s.CoupsSeit(3), 0);
    EXPECT_EQ(s.CoupsSeit(0), std::nullopt);
    // absences: the one still open, the one from the start, the ones between
    EXPECT_EQ(s.LaengsteAbwesenheit(5), 5);
    EXPECT_EQ(s.LaengsteAbwesenheit(7), 3);
    EXPECT_EQ(s.LaengsteAbwesenheit(3), 7);
    EXPECT_EQ(s.LaengsteAbwesenheit(0), 8);
    const Statistik::Wiederholung& w = s.LaengsteWiederholung();
    EXPECT_EQ(w.Laenge, 3);
    EXPECT_EQ(w.Zahl, 5);
    EXPECT_EQ(w.Zeile, 11);
    // (1/37)^2 (1 + 5 * 36/37): three alike in eight coups is rare
    EXPECT_NEAR(Statistik::ErwarteteWiederholungen(3, 8), 217.0 / 50653, 1e-15);
    EXPECT_TRUE(s.WiederholungVerdaechtig());
}

TEST(Statistik, PWertUndSchwelleDerWiederholung)
{
    EXPECT_NEAR(Statistik::PWert(36, 36), 0.4686, 5e-5);
    EXPECT_NEAR(Statistik::PWert(0, 36), 1.0, 1e-15);
    // In a million coups a run of 7 is suspicious, one of 6 is not.
    EXPECT_LT(Statistik::ErwarteteWiederholungen(7, 1'000'000), Statistik::Fehlerschwelle);
    EXPECT_GT(Statistik::ErwarteteWiederholungen(6, 1'000'000), Statistik::Fehlerschwelle);
    // Runs of one or more are all the runs: 1 + (n - 1)(36/37) of them.
    EXPECT_NEAR(Statistik::ErwarteteWiederholungen(1, 38), 37.0, 1e-12);
}

TEST(Statistik, OhneEinsatzBleibenQuotenOffen)
{
    Statistik s;
    EXPECT_EQ(s.Trefferquote(), std::nullopt);
    EXPECT_EQ(s.Rendite(), std::nullopt);
    EXPECT_EQ(s.ChiQuadrat(), std::nullopt);
    s.Coup(Coup(4, 1, 0));
    EXPECT_EQ(s.Standardfehler(), std::nullopt);  // one staked coup has no spread
}

// Ten coups into four columns: full after four, merged in pairs at the
// fifth and the ninth; first, last, lowest and highest balance survive.
TEST(Saldoverlauf, LegtVolleSpaltenPaarweiseZusammen)
{
    Saldoverlauf verlauf(4);
    verlauf.Beginn(1000);
    const int salden[] = {5, 3, 8, 6, 1, 9, 4, 7, 2, 10};
    for (int i = 0; i < 10; ++i) {
        Coupwerte coup = Coup(0, 1, 0, {i == 1 || i == 5, false, i == 9});
        coup.Saldo = salden[i];
        coup.Anfangssaldo = 1000;
        verlauf.Coup(coup);
    }
    ASSERT_EQ(verlauf.Spalten().size(), 3u);
    EXPECT_EQ(verlauf.CoupsJeSpalte(), 4);
    struct Erwartet {
        std::int64_t erster, letzter, saldoErster, saldoLetzter, min, max, neustarts32, neustarts34;
    };
    const Erwartet erwartet[] = {{1, 4, 5, 6, 3, 8, 1, 0}, {5, 8, 1, 7, 1, 9, 1, 0}, {9, 10, 2, 10, 2, 10, 0, 1}};
    for (std::size_t i = 0; i < 3; ++i) {
        const TarvelloSaldospalte& s = verlauf.Spalten()[i];
        const Erwartet& e = erwartet[i];
        EXPECT_EQ(s.ErsterCoup, e.erster) << i;
        EXPECT_EQ(s.LetzterCoup, e.letzter) << i;
        EXPECT_EQ(s.SaldoErster, e.saldoErster) << i;
        EXPECT_EQ(s.SaldoLetzter, e.saldoLetzter) << i;
        EXPECT_EQ(s.SaldoMin, e.min) << i;
        EXPECT_EQ(s.SaldoMax, e.max) << i;
        EXPECT_EQ(s.Neustarts[0], e.neustarts32) << i;
        EXPECT_EQ(s.Neustarts[2], e.neustarts34) << i;
    }
    EXPECT_DOUBLE_EQ(verlauf.Spalten()[1].Erwartung, 1000 - 8.0 / 37);
    // before the first coup: its balance less its win plus its stake
    EXPECT_EQ(verlauf.Startsaldo(), 6);
}

// The report after the summary line, and in the log as one last line.
TEST(Statistikbericht, FolgtDerSummeUndAlsLetzteJsonZeile)
{
    // four 3s in a row in 18 coups: a fair wheel gives that 0.0003 times
    const std::string permanenz = "1,2,3,4,5,6,7,8,9,10,11,12,13,14\n3,3,3,3\n";
    const Programmlauf tabelle = Programmlauf::Starten({"--zahlen", "--statistik"}, permanenz);
    ASSERT_EQ(tabelle.Status, 0) << tabelle.Fehler;
    const std::string& text = tabelle.Ausgabe;
    const std::size_t summe = text.find("Summe: 18 Coups");
    ASSERT_NE(summe, std::string::npos);
    EXPECT_LT(summe, text.find("Statistik: Das System"));
    EXPECT_LT(text.find("Statistik: Das System"), text.find("Statistik: Die Permanenz"));
    const std::size_t coups = text.find("\n  Coups ");
    ASSERT_NE(coups, std::string::npos);
    const std::string zeile = text.substr(coups + 1, text.find('\n', coups + 1) - coups - 1);
    EXPECT_EQ(zeile.size(), 52u) << zeile;  // right-aligned in the value column
    EXPECT_TRUE(zeile.ends_with(" 18")) << zeile;
    EXPECT_NE(text.find("nicht aussagekräftig"), std::string::npos);
    EXPECT_NE(text.find("Erfassungsfehler: Zeile 2 prüfen"), std::string::npos);

    const Programmlauf json = Programmlauf::Starten({"--zahlen", "--json", "--statistik"}, permanenz);
    ASSERT_EQ(json.Status, 0) << json.Fehler;
    const std::vector<std::string> zeilen = Zeilen(json.Ausgabe);
    ASSERT_EQ(zeilen.size(), 20u);  // start, 18 coups, statistics
    const nlohmann::json letzte = nlohmann::json::parse(zeilen.back());
    ASSERT_EQ(letzte.size(), 1u);
    const nlohmann::json& system = letzte.at("statistik").at("system");
    const nlohmann::json& permanenzteil = letzte.at("statistik").at("permanenz");
    EXPECT_EQ(system.at("coups"), 18);
    EXPECT_EQ(permanenzteil.at("anzahl").at(3), 5);
    EXPECT_TRUE(permanenzteil.at("coupsSeit").at(0).is_null());
    EXPECT_TRUE(permanenzteil.at("chiQuadrat").at("p").is_null());
    EXPECT_EQ(permanenzteil.at("laengsteWiederholung").at("zeile"), 2);
    EXPECT_TRUE(permanenzteil.at("laengsteWiederholung").at("erfassungsfehler"));
}

}  // namespace
