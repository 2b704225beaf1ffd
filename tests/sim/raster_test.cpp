// A map of settings (--raster) played on the same spins: each cell's figures
// are those of a single run with the cell's settings as options and the
// same seed, the reference is the options' own cell or the first, the
// second look plays the best cell and the reference on its own, named seed
// and equals single runs on that seed, and a map in parts merges to the
// one run's report, JSON and chart byte for byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "simulation/teilzeilen.h"
#include "support/programmlauf.h"

namespace {

using nlohmann::json;

const std::vector<std::string> Lauf = {"--seed", "2718", "--sitzungen", "90", "--coups", "300",
                                       "--anfangssaldo", "400", "--threads", "2"};
// Two axes, 3 × 2 cells: the max-loss setting and the player's loss stop.
const std::vector<std::string> Achsen = {"--raster", "maxverlust=40..80/20", "--raster", "sitzungsverlust=60..120/60"};

std::vector<std::string> Mit(std::vector<std::string> argumente, const std::vector<std::string>& dazu)
{
    argumente.insert(argumente.end(), dazu.begin(), dazu.end());
    return argumente;
}

Programmlauf Sim(const std::vector<std::string>& argumente)
{
    return Programmlauf::Starten(TARVELLO_SIM, argumente);
}

json Letzte(const Programmlauf& lauf, const char* schluessel)
{
    return json::parse(Zeilen(lauf.Ausgabe).back()).at(schluessel);
}

// A single run's summary, with `optionen` over the map's options.
json Einzeln(const std::vector<std::string>& lauf, const std::vector<std::string>& optionen)
{
    const Programmlauf einzeln = Sim(Mit(Mit(lauf, optionen), {"--json"}));
    EXPECT_EQ(einzeln.Status, 0) << einzeln.Fehler;
    return Letzte(einzeln, "zusammenfassung");
}

// The figures a cell shares with a single run's summary, as the same text.
void ErwarteGleich(const json& zelle, const json& einzeln, const std::string& wo)
{
    for (const char* name : {"ergebnis_mittel", "ergebnis_standardfehler", "erwartetes_ergebnis",
                             "erwartetes_ergebnis_standardfehler", "ruin_anteil", "anteil_vorne", "einsatz"})
        EXPECT_EQ(zelle.at(name).dump(), einzeln.at(name).dump()) << wo << " " << name;
    // The mean coups a single run reports only with a stop.
    if (einzeln.contains("coups_mittel")) {
        EXPECT_EQ(zelle.at("coups_mittel").dump(), einzeln.at("coups_mittel").dump()) << wo;
    }
}

class SimRaster : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        raster_ = new Programmlauf(Sim(Mit(Mit(Lauf, Achsen), {"--json"})));
    }
    static void TearDownTestSuite()
    {
        delete raster_;
    }
    static Programmlauf* raster_;
};

Programmlauf* SimRaster::raster_ = nullptr;

TEST_F(SimRaster, JedeZelleWieEinEinzelnerLaufMitIhrenEinstellungen)
{
    ASSERT_EQ(raster_->Status, 0) << raster_->Fehler;
    ASSERT_EQ(Zeilen(raster_->Ausgabe).size(), 1u) << "one line for the map, no session lines";
    const json raster = Letzte(*raster_, "raster");
    const json& zellen = raster.at("zellen");
    ASSERT_EQ(zellen.size(), 6u);
    std::size_t z = 0;
    for (const int maxverlust : {40, 60, 80})
        for (const int sitzungsverlust : {60, 120}) {
            const json& zelle = zellen.at(z++);
            EXPECT_EQ(zelle.at("zelle"), z);
            EXPECT_EQ(zelle.at("werte").at("maxverlust"), maxverlust);
            EXPECT_EQ(zelle.at("werte").at("sitzungsverlust"), sitzungsverlust);
            ErwarteGleich(zelle, Einzeln(Lauf, {"--maxverlust", std::to_string(maxverlust), "--sitzungsverlust",
                                               std::to_string(sitzungsverlust)}),
                          "cell " + std::to_string(z));
        }
}

// Without a max-loss option the game's own 100 is no cell: the first cell
// is the reference, and every other cell's paired difference is the
// difference of the cells' means.
TEST_F(SimRaster, ErsteZelleIstReferenzWennDieOptionenKeineSind)
{
    ASSERT_EQ(raster_->Status, 0) << raster_->Fehler;
    const json raster = Letzte(*raster_, "raster");
    EXPECT_EQ(raster.at("referenz").at("zelle"), 1);
    EXPECT_EQ(raster.at("referenz").at("aus_optionen"), false);
    EXPECT_EQ(raster.at("holm").at("vergleiche"), 5);
    const json& zellen = raster.at("zellen");
    EXPECT_TRUE(zellen.at(0).at("differenz").is_null());
    for (std::size_t z = 1; z < zellen.size(); ++z) EXPECT_FALSE(zellen.at(z).at("differenz").is_null()) << z;
}

TEST(SimRasterReferenz, DieZelleDerOptionenIstReferenz)
{
    const Programmlauf lauf =
        Sim(Mit(Mit(Lauf, Achsen), {"--maxverlust", "0060", "--sitzungsverlust", "120", "--json"}));
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehler;
    const json raster = Letzte(lauf, "raster");
    EXPECT_EQ(raster.at("referenz").at("zelle"), 4);
    EXPECT_EQ(raster.at("referenz").at("aus_optionen"), true);
    EXPECT_TRUE(raster.at("zellen").at(3).at("differenz").is_null());
    const Programmlauf bericht = Sim(Mit(Mit(Lauf, Achsen), {"--maxverlust", "0060", "--sitzungsverlust", "120"}));
    EXPECT_NE(bericht.Ausgabe.find("Zelle 4 (maxverlust=60 sitzungsverlust=120), die Einstellungen der Optionen"),
              std::string::npos)
        << bericht.Ausgabe;
}

// The second look's seed differs from the first, is named in the report and
// the JSON alike, and its figures are single runs on that seed.
TEST_F(SimRaster, ZweiterBlickAufSeinemGenanntenSeed)
{
    ASSERT_EQ(raster_->Status, 0) << raster_->Fehler;
    const json raster = Letzte(*raster_, "raster");
    const json& blick = raster.at("zweiter_blick");
    const std::uint64_t seed = blick.at("seed");
    EXPECT_NE(seed, 2718u);
    const std::size_t beste = raster.at("beste_zelle");
    EXPECT_EQ(blick.at("zelle"), beste);
    // The best is the cell that staked least, the reference among equals.
    std::int64_t wenigster = std::numeric_limits<std::int64_t>::max();
    for (const json& zelle : raster.at("zellen")) wenigster = std::min(wenigster, zelle.at("einsatz").get<std::int64_t>());
    EXPECT_EQ(raster.at("zellen").at(beste - 1).at("einsatz").get<std::int64_t>(), wenigster);

    std::vector<std::string> zweiter = Lauf;
    zweiter[1] = std::to_string(seed);
    const json& werte = raster.at("zellen").at(beste - 1).at("werte");
    ErwarteGleich(blick.at("beste"),
                  Einzeln(zweiter, {"--maxverlust", werte.at("maxverlust").dump(), "--sitzungsverlust",
                                    werte.at("sitzungsverlust").dump()}),
                  "best cell, second look");
    ErwarteGleich(blick.at("referenz"), Einzeln(zweiter, {"--maxverlust", "40", "--sitzungsverlust", "60"}),
                  "reference, second look");
    // The luck of the choice by the expected leads of two independent draws.
    ASSERT_NE(beste, 1u);
    const json& erste = raster.at("zellen").at(beste - 1).at("differenz");
    const json& zweite = blick.at("differenz");
    EXPECT_NEAR(blick.at("glueck").get<double>(),
                erste.at("erwartetes_ergebnis").get<double>() - zweite.at("erwartetes_ergebnis").get<double>(), 1e-9);
    EXPECT_NEAR(blick.at("glueck_standardfehler").get<double>(),
                std::hypot(erste.at("erwartetes_ergebnis_standardfehler").get<double>(),
                           zweite.at("erwartetes_ergebnis_standardfehler").get<double>()),
                1e-9);

    const Programmlauf bericht = Sim(Mit(Lauf, Achsen));
    ASSERT_EQ(bericht.Status, 0) << bericht.Fehler;
    EXPECT_NE(bericht.Ausgabe.find("Zweiter Blick (Seed " + std::to_string(seed) + ")"), std::string::npos)
        << bericht.Ausgabe;
    EXPECT_NE(bericht.Ausgabe.find("Der zweite Seed " + std::to_string(seed) + " ist aus dem ersten abgeleitet"),
              std::string::npos);
}

// One axis plays the same cells as a second axis of a single value would
// not allow: the line's cells are single runs as well.
TEST(SimRasterEineAchse, ZellenWieEinzelneLaeufe)
{
    const Programmlauf lauf = Sim(Mit(Lauf, {"--raster", "anfangssaldo=-100..300/200", "--json"}));
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehler;
    const json raster = Letzte(lauf, "raster");
    ASSERT_EQ(raster.at("zellen").size(), 3u);
    // --anfangssaldo 400 is no cell of -100, 100, 300.
    EXPECT_EQ(raster.at("referenz").at("aus_optionen"), false);
    for (std::size_t z = 0; z < 3; ++z) {
        const std::string saldo = std::to_string(-100 + 200 * static_cast<int>(z));
        std::vector<std::string> einzeln = Lauf;
        einzeln[7] = saldo;
        ErwarteGleich(raster.at("zellen").at(z), Einzeln(einzeln, {}), "anfangssaldo " + saldo);
    }
}

// The paragraph on the marks ("* deutlich: …"), its lines joined.
std::string Markenabsatz(const std::string& bericht)
{
    std::string text;
    for (const std::string& zeile : Zeilen(bericht)) text += (text.empty() ? "" : " ") + zeile;
    const std::size_t anfang = text.find("* deutlich: ");
    const std::string ende = "(Standardfehler 0).";
    const std::size_t schluss = text.find(ende, anfang);
    if (anfang == std::string::npos || schluss == std::string::npos) return "";
    return text.substr(anfang, schluss + ende.size() - anfang);
}

// A map of two cells makes one comparison: its paragraph on the marks
// names the one threshold (Student-t on 90 sessions) as the comparison of
// two variants does, not Holm's steps from the largest to the smallest of
// one.
TEST(SimRasterZweiZellen, EinVergleichWieZweiVarianten)
{
    const Programmlauf raster = Sim(Mit(Lauf, {"--raster", "maxverlust=40..60/20"}));
    const Programmlauf vergleich = Sim(Mit(Lauf, {"--variante", "maxverlust=40", "--variante", "maxverlust=60"}));
    ASSERT_EQ(raster.Status, 0) << raster.Fehler;
    ASSERT_EQ(vergleich.Status, 0) << vergleich.Fehler;
    EXPECT_EQ(Markenabsatz(raster.Ausgabe),
              "* deutlich: der Betrag von Δ erwartet durch seinen Standardfehler liegt über 1,99 (Student-t mit 89 "
              "Freiheitsgraden, zweiseitig, 5 %; ein Vergleich mit der Referenz); ohne * ist die Differenz nicht vom "
              "Zufall zu unterscheiden; = in jeder Sitzung gleich (Standardfehler 0).")
        << raster.Ausgabe;
    EXPECT_EQ(Markenabsatz(vergleich.Ausgabe),
              "* deutlich: der Betrag von Differenz durch Standardfehler liegt über 1,99 (Student-t mit 89 "
              "Freiheitsgraden, zweiseitig, 5 %; ein Vergleich je Zeile); markiert wird nur das erwartete Ergebnis, "
              "ohne * ist die Differenz nicht vom Zufall zu unterscheiden; = in jeder Sitzung gleich (Standardfehler "
              "0).")
        << vergleich.Ausgabe;
}

TEST(SimRasterTeile, DreiTeileZusammengefuehrtWieEinLauf)
{
    const Testordner ordner;
    for (const std::string teil : {"1", "2", "3"}) {
        const Programmlauf p = Sim(Mit(Mit(Lauf, Achsen), {"--teil", teil + "/3", "--teilergebnis", ordner / ("r" + teil)}));
        ASSERT_EQ(p.Status, 0) << p.Fehler;
        EXPECT_EQ(p.Ausgabe, "");
    }
    const std::vector<std::string> dateien = {ordner / "r2", ordner / "r3", ordner / "r1"};
    const Programmlauf ganz = Sim(Mit(Lauf, Achsen));
    const Programmlauf ganzJson = Sim(Mit(Mit(Lauf, Achsen), {"--json", "--diagramm", ordner / "ganz.png"}));
    const Programmlauf bericht = Sim(Mit({"--zusammenfuehren"}, dateien));
    const Programmlauf alsJson = Sim(Mit({"--zusammenfuehren", "--json", "--diagramm", ordner / "teile.png"}, dateien));
    ASSERT_EQ(bericht.Status, 0) << bericht.Fehler;
    ASSERT_EQ(alsJson.Status, 0) << alsJson.Fehler;
    EXPECT_EQ(bericht.Ausgabe, ganz.Ausgabe);
    EXPECT_EQ(alsJson.Ausgabe, ganzJson.Ausgabe);
    const std::string bild = DateiLesen(ordner / "teile.png");
    EXPECT_FALSE(bild.empty());
    EXPECT_TRUE(bild == DateiLesen(ordner / "ganz.png")) << "the heat map byte for byte";

    // A part of a map and a part of a single run of the same options are parts of different runs.
    const Programmlauf einzeln =
        Sim(Mit(Lauf, {"--teil", "3/3", "--teilergebnis", ordner / "e3"}));
    ASSERT_EQ(einzeln.Status, 0) << einzeln.Fehler;
    const Programmlauf gemischt = Sim({"--zusammenfuehren", ordner / "r1", ordner / "r2", ordner / "e3"});
    EXPECT_EQ(gemischt.Status, 2);
    EXPECT_NE(gemischt.Fehler.find("gehört zu einem anderen Lauf"), std::string::npos) << gemischt.Fehler;
    EXPECT_NE(gemischt.Fehler.find("--raster (keines) statt maxverlust=40..80/20 sitzungsverlust=60..120/60"),
              std::string::npos)
        << gemischt.Fehler;
    EXPECT_EQ(gemischt.Ausgabe, "");
}

}  // namespace

namespace {

std::string Ersetzt(std::string text, const std::string& alt, const std::string& neu)
{
    const std::size_t stelle = text.find(alt);
    EXPECT_NE(stelle, std::string::npos) << alt;
    return stelle == std::string::npos ? text : text.replace(stelle, alt.size(), neu);
}

// The bytes before the last line with the checksum line the program
// writes over them.
std::string MitNeuerPruefsumme(std::string text)
{
    text.resize(text.rfind('\n', text.size() - 2) + 1);
    return text + tarvello::simulation::Pruefsummenzeile(text);
}

// The whole line that begins with `anfang`.
std::string ZeileMit(const std::string& text, const std::string& anfang)
{
    const std::size_t stelle = text.find("\n" + anfang);
    EXPECT_NE(stelle, std::string::npos) << anfang;
    if (stelle == std::string::npos) return anfang;
    return text.substr(stelle + 1, text.find('\n', stelle + 1) - stelle - 1);
}

// Two lines exchanged.
std::string Getauscht(std::string text, const std::string& a, const std::string& b)
{
    text = Ersetzt(text, a, "\x01");
    text = Ersetzt(text, b, a);
    return Ersetzt(text, "\x01", b);
}

// A map's part edited by hand, its checksum made anew: the cells' and the
// pairs' totals are checked against the axes and each other.
TEST(SimRasterTeile, BearbeiteteTeileWerdenAbgelehnt)
{
    const Testordner ordner;
    for (const std::string teil : {"1", "2"}) {
        const Programmlauf p =
            Sim(Mit(Mit(Lauf, Achsen), {"--teil", teil + "/2", "--teilergebnis", ordner / ("r" + teil)}));
        ASSERT_EQ(p.Status, 0) << p.Fehler;
    }
    const std::string r2 = DateiLesen(ordner / "r2");
    const std::size_t paar = r2.find("\npaar ");
    ASSERT_NE(paar, std::string::npos);
    const std::string paarzeile = r2.substr(paar + 1, r2.find('\n', paar + 1) - paar - 1);
    std::string differenz = paarzeile;
    const std::size_t erstes = differenz.find(' ', 5);
    differenz.replace(erstes + 1, differenz.find(' ', erstes + 1) - erstes - 1, "999999");
    const struct {
        std::string text;
        std::string meldung;
    } faelle[] = {
        {Ersetzt(r2, paarzeile, differenz), "ist beschädigt (Zeile"},
        {Ersetzt(r2, "achse maxverlust 40 80 20", "achse maxverlust 040 80 20"), "ist beschädigt (Zeile 12)"},
        {Ersetzt(r2, "achse maxverlust 40 80 20", "achse maxverlust 1 1000 1"), "ist beschädigt (Zeile 12)"},
        {Ersetzt(r2, "achse maxverlust 40 80 20", "achse maxverlust 1 300 1"), "ist beschädigt (Zeile 13)"},
        {Ersetzt(r2, "achse maxverlust 40 80 20", "achse maxverlust 40 100 20"), "ist beschädigt"},
        {Ersetzt(r2, "raster 2", "raster 3"), "ist beschädigt"},
        {Ersetzt(r2, "zelle 2", "zelle 3"), "ist beschädigt"},
        // Two cells' lines exchanged, and their pairs' lines: each line
        // carries its cell's number and settings.
        {Getauscht(Getauscht(r2, ZeileMit(r2, "zelle 2 "), ZeileMit(r2, "zelle 3 ")), ZeileMit(r2, "paar 2 "),
                   ZeileMit(r2, "paar 3 ")),
         "ist beschädigt (Zeile 15)"},
        // The same with the numbers left in their places: the settings tell.
        {Getauscht(Getauscht(r2, ZeileMit(r2, "zelle 2 ").substr(8), ZeileMit(r2, "zelle 3 ").substr(8)),
                   ZeileMit(r2, "paar 2 ").substr(7), ZeileMit(r2, "paar 3 ").substr(7)),
         "ist beschädigt (Zeile 15: maxverlust)"},
        // Two pairs' lines exchanged alone.
        {Getauscht(r2, ZeileMit(r2, "paar 2 "), ZeileMit(r2, "paar 3 ")), "ist beschädigt (Zeile 20: zelle)"},
    };
    for (const auto& fall : faelle) {
        std::ofstream(ordner / "r2x", std::ios::binary) << MitNeuerPruefsumme(fall.text);
        const Programmlauf lauf = Sim({"--zusammenfuehren", ordner / "r1", ordner / "r2x"});
        EXPECT_EQ(lauf.Status, 2) << fall.meldung;
        EXPECT_EQ(lauf.Ausgabe, "");
        EXPECT_EQ(lauf.Fehler.find('\n'), lauf.Fehler.size() - 1) << lauf.Fehler;
        EXPECT_NE(lauf.Fehler.find(fall.meldung), std::string::npos) << lauf.Fehler;
    }
}

}  // namespace
