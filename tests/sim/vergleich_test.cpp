// Variants compared on the same spins: each variant's session lines are a
// single run's with its settings given as options, its summary that run's
// summary, and the paired differences agree with what the session lines
// give when worked out again here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/programmlauf.h"

namespace {

using nlohmann::json;

const std::vector<std::string> Lauf = {"--seed", "4711", "--sitzungen", "150", "--coups", "600", "--threads", "2"};

// Each variant, and the same settings as options of a single run.
struct Variantenfall {
    std::string text;
    std::vector<std::string> optionen;
};

const std::vector<Variantenfall> Varianten = {
    {"spiele=2/3", {"--spiele", "2/3"}},
    {"spiele=2/3,favoriten anfangssaldo=500", {"--spiele", "2/3,favoriten", "--anfangssaldo", "500"}},
    {"sitzungsgewinn=60  sitzungsverlust=90", {"--sitzungsgewinn", "60", "--sitzungsverlust", "90"}},
};

Programmlauf Sim(std::vector<std::string> argumente, const std::vector<std::string>& dazu)
{
    argumente.insert(argumente.end(), dazu.begin(), dazu.end());
    return Programmlauf::Starten(TARVELLO_SIM, argumente);
}

Programmlauf Vergleich()
{
    std::vector<std::string> argumente = {"--json"};
    for (const Variantenfall& v : Varianten) argumente.insert(argumente.end(), {"--variante", v.text});
    return Sim(Lauf, argumente);
}

class SimVergleich : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        vergleich_ = new Programmlauf(Vergleich());
    }
    static void TearDownTestSuite()
    {
        delete vergleich_;
    }
    static Programmlauf* vergleich_;
};

Programmlauf* SimVergleich::vergleich_ = nullptr;

TEST_F(SimVergleich, ZeilenJeVarianteWieEinEinzelnerLaufMitIhrenOptionen)
{
    ASSERT_EQ(vergleich_->Status, 0) << vergleich_->Fehler;
    const std::vector<std::string> zeilen = Zeilen(vergleich_->Ausgabe);
    ASSERT_EQ(zeilen.size(), 150 * Varianten.size() + 1);
    const json vergleich = json::parse(zeilen.back()).at("vergleich");
    for (std::size_t k = 0; k < Varianten.size(); ++k) {
        std::vector<std::string> optionen = Varianten[k].optionen;
        optionen.push_back("--json");
        const Programmlauf einzeln = Sim(Lauf, optionen);
        ASSERT_EQ(einzeln.Status, 0) << einzeln.Fehler;
        const std::vector<std::string> erwartet = Zeilen(einzeln.Ausgabe);
        ASSERT_EQ(erwartet.size(), 151u);
        const std::string variante = ",\"variante\":" + std::to_string(k + 1);
        for (std::size_t n = 0; n < 150; ++n) {
            std::string zeile = zeilen[n * Varianten.size() + k];
            const std::size_t stelle = zeile.find(variante);
            ASSERT_NE(stelle, std::string::npos) << zeile;
            EXPECT_EQ(stelle, zeile.find(',')) << "\"variante\" right after \"sitzung\"";
            zeile.erase(stelle, variante.size());
            ASSERT_EQ(zeile, erwartet[n]) << "Variante " << k + 1 << ", Sitzung " << n + 1;
        }
        json figuren = vergleich.at("varianten").at(k);
        figuren.erase("einstellungen");
        EXPECT_EQ(figuren, json::parse(erwartet.back()).at("zusammenfassung")) << "Variante " << k + 1;
    }
    EXPECT_EQ(vergleich.at("varianten").at(1).at("einstellungen"),
              json::parse(R"({"spiele": "2/3,favoriten", "anfangssaldo": "500"})"));
}

// The paired differences from the session lines, computed the plain way:
// the differences one by one, and the return's delta method on each
// session's linearised terms.
TEST_F(SimVergleich, GepaarteDifferenzenWieAusDenSitzungszeilen)
{
    ASSERT_EQ(vergleich_->Status, 0) << vergleich_->Fehler;
    const std::vector<std::string> zeilen = Zeilen(vergleich_->Ausgabe);
    const std::size_t k = Varianten.size(), n = 150;
    std::vector<std::vector<json>> sitzungen(k);
    for (std::size_t i = 0; i + 1 < zeilen.size(); ++i) sitzungen[i % k].push_back(json::parse(zeilen[i]));
    const json differenzen = json::parse(zeilen.back()).at("vergleich").at("differenzen");
    ASSERT_EQ(differenzen.size(), k - 1);

    const auto summe = [&](std::size_t v, const char* feld) {
        double s = 0;
        for (const json& z : sitzungen[v]) s += z.at(feld).get<double>();
        return s;
    };
    // The z of each figure's differences, for Holm's marks below.
    std::map<std::string, std::vector<double>> zwerte;
    for (std::size_t v = 1; v < k; ++v) {
        const json& d = differenzen.at(v - 1);
        EXPECT_EQ(d.at("variante"), v + 1);
        double mittel = 0, besser = 0, gleich = 0;
        std::vector<double> diff;
        for (std::size_t i = 0; i < n; ++i) {
            diff.push_back(sitzungen[v][i].at("ergebnis").get<double>() - sitzungen[0][i].at("ergebnis").get<double>());
            mittel += diff.back() / n;
            besser += diff.back() > 0;
            gleich += diff.back() == 0;
        }
        double quadrate = 0;
        for (const double x : diff) quadrate += (x - mittel) * (x - mittel);
        EXPECT_NEAR(d.at("ergebnis_mittel").get<double>(), mittel, 1e-9);
        EXPECT_NEAR(d.at("ergebnis_standardfehler").get<double>(), std::sqrt(quadrate / (n - 1) / n), 1e-9);
        EXPECT_DOUBLE_EQ(d.at("besser").get<double>(), besser / n);
        EXPECT_DOUBLE_EQ(d.at("gleich").get<double>(), gleich / n);

        const double r = summe(v, "ergebnis") / summe(v, "einsatz"), r0 = summe(0, "ergebnis") / summe(0, "einsatz");
        const double m = summe(v, "einsatz") / n, m0 = summe(0, "einsatz") / n;
        double z2 = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const json &a = sitzungen[v][i], &b = sitzungen[0][i];
            const double z = (a.at("ergebnis").get<double>() - r * a.at("einsatz").get<double>()) / m -
                             (b.at("ergebnis").get<double>() - r0 * b.at("einsatz").get<double>()) / m0;
            z2 += z * z;
        }
        EXPECT_NEAR(d.at("ertrag").get<double>(), r - r0, 1e-12);
        EXPECT_NEAR(d.at("ertrag_standardfehler").get<double>(), std::sqrt(z2 / (n * (n - 1.0))), 1e-9);

        // The expected result from the stake: -1/37 of the stake's paired
        // differences, their mean and its standard error.
        double einsatzmittel = 0, einsatzquadrate = 0;
        for (std::size_t i = 0; i < n; ++i)
            einsatzmittel += (sitzungen[v][i].at("einsatz").get<double>() - sitzungen[0][i].at("einsatz").get<double>()) / n;
        for (std::size_t i = 0; i < n; ++i) {
            const double x = sitzungen[v][i].at("einsatz").get<double>() - sitzungen[0][i].at("einsatz").get<double>();
            einsatzquadrate += (x - einsatzmittel) * (x - einsatzmittel);
        }
        const double erwartetFehler = std::sqrt(einsatzquadrate / (n - 1) / n) / 37;
        EXPECT_NEAR(d.at("einsatz_mittel").get<double>(), einsatzmittel, 1e-9);
        EXPECT_NEAR(d.at("einsatz_anteil").get<double>(), einsatzmittel / m0, 1e-12);
        EXPECT_NEAR(d.at("erwartetes_ergebnis").get<double>(), -einsatzmittel / 37, 1e-9);
        EXPECT_NEAR(d.at("erwartetes_ergebnis_standardfehler").get<double>(), erwartetFehler, 1e-9);
        // The luck of the hits: measured minus expected, session for session.
        double glueckmittel = 0, glueckquadrate = 0;
        const auto glueck = [&](std::size_t i) {
            return diff[i] + (sitzungen[v][i].at("einsatz").get<double>() - sitzungen[0][i].at("einsatz").get<double>()) / 37;
        };
        for (std::size_t i = 0; i < n; ++i) glueckmittel += glueck(i) / n;
        for (std::size_t i = 0; i < n; ++i) glueckquadrate += (glueck(i) - glueckmittel) * (glueck(i) - glueckmittel);
        EXPECT_NEAR(d.at("trefferglueck").get<double>(), glueckmittel, 1e-9);
        EXPECT_NEAR(d.at("trefferglueck_standardfehler").get<double>(), std::sqrt(glueckquadrate / (n - 1) / n), 1e-9);
        const std::pair<const char*, double> z[] = {
            {"ergebnis", mittel / std::sqrt(quadrate / (n - 1) / n)},
            {"erwartetes_ergebnis", -einsatzmittel / 37 / erwartetFehler},
            {"ertrag", (r - r0) / std::sqrt(z2 / (n * (n - 1.0)))}};
        for (const auto& [name, wert] : z) {
            EXPECT_NEAR(d.at(std::string(name) + "_z").get<double>(), wert, 1e-6 * std::abs(wert)) << name;
            zwerte[name].push_back(wert);
        }
        // On the same spins the paired error is below the two runs' errors together.
        const json varianten = json::parse(zeilen.back()).at("vergleich").at("varianten");
        const double getrennt = std::hypot(varianten.at(v).at("ergebnis_standardfehler").get<double>(),
                                           varianten.at(0).at("ergebnis_standardfehler").get<double>());
        EXPECT_LT(d.at("ergebnis_standardfehler").get<double>(), getrennt);
    }

    // Holm over the two variants' expected differences: the larger |z|
    // against Student's t with 149 degrees of freedom at 1 - 0.05/4, then
    // the other at 1 - 0.05/2 (the quantiles from the closed series of t
    // for integer degrees, not from the program's library). The measured
    // difference and the return are checks and never marked.
    const json vergleich = json::parse(zeilen.back()).at("vergleich");
    const double schwellen[2] = {2.26427907134, 1.97601317769};
    EXPECT_EQ(vergleich.at("holm").at("vergleiche"), 2);
    EXPECT_EQ(vergleich.at("holm").at("freiheitsgrade"), 149);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_NEAR(vergleich.at("holm").at("schwellen").at(i).get<double>(), schwellen[i], 1e-10);
    std::size_t markiert = 0;
    for (const auto& [name, z] : zwerte) {
        const std::size_t groesser = std::abs(z[0]) >= std::abs(z[1]) ? 0 : 1;
        const bool erster = name == "erwartetes_ergebnis" && std::abs(z[groesser]) > schwellen[0];
        const bool zweiter = erster && std::abs(z[1 - groesser]) > schwellen[1];
        const bool marken[2] = {groesser == 0 ? erster : zweiter, groesser == 1 ? erster : zweiter};
        for (std::size_t v = 0; v < 2; ++v) {
            EXPECT_EQ(vergleich.at("differenzen").at(v).at(name + "_holm").get<bool>(), marken[v]) << name << v + 2;
            markiert += marken[v];
        }
    }
    // The variants stake clearly differently, so some marks are set.
    EXPECT_GT(markiert, 0u);
}

// Every figure a verdict quotes stands in its variant's column of the
// difference table.
TEST_F(SimVergleich, UrteilNenntNurZahlenAusDerTabelle)
{
    std::vector<std::string> argumente;
    for (const Variantenfall& v : Varianten) argumente.insert(argumente.end(), {"--variante", v.text});
    const Programmlauf lauf = Sim(Lauf, argumente);
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehler;
    const std::vector<std::string> zeilen = Zeilen(lauf.Ausgabe);
    const auto kopf = std::find_if(zeilen.begin(), zeilen.end(), [](const std::string& z) {
        return z.starts_with("Gepaarte Differenz zur Referenz");
    });
    ASSERT_NE(kopf, zeilen.end());
    const std::regex zahl(R"([0-9][0-9.]*(,[0-9]+)?( %)?)");
    const auto zahlen = [&](const std::string& text) {
        std::set<std::string> gefunden;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), zahl); it != std::sregex_iterator(); ++it)
            gefunden.insert(it->str());
        return gefunden;
    };
    std::vector<std::set<std::string>> spalten(Varianten.size() - 1);
    for (auto zeile = kopf + 2; zeile != zeilen.end() && !zeile->empty(); ++zeile) {
        // The label, then the columns, two blanks or more apart.
        std::istringstream zellen(std::regex_replace(zeile->substr(zeile->find("  ", 2)), std::regex("  +"), "\t"));
        std::string zelle;
        std::getline(zellen, zelle, '\t');
        for (std::size_t spalte = 0; spalte < spalten.size() && std::getline(zellen, zelle, '\t'); ++spalte)
            for (const std::string& z : zahlen(zelle)) spalten[spalte].insert(z);
    }
    std::size_t urteile = 0;
    for (const std::string& zeile : zeilen) {
        if (!zeile.starts_with("Variante ") || zeile.find(": setzt ") == std::string::npos) continue;
        const std::size_t variante = std::stoul(zeile.substr(9));
        ASSERT_GE(variante, 2u);
        const std::string urteil = zeile.substr(zeile.find(':'));
        for (const std::string& z : zahlen(urteil))
            EXPECT_TRUE(spalten[variante - 2].contains(z)) << z << " in: " << zeile;
        ++urteile;
    }
    EXPECT_EQ(urteile, Varianten.size() - 1) << lauf.Ausgabe;
}

TEST(SimVergleichBericht, NenntDieReferenzUndStehtNebeneinander)
{
    std::vector<std::string> argumente;
    for (const Variantenfall& v : Varianten) argumente.insert(argumente.end(), {"--variante", v.text});
    const Programmlauf lauf = Sim(Lauf, argumente);
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehler;
    EXPECT_NE(lauf.Ausgabe.find("Referenz:                            Variante 1 (spiele=2/3)\n"), std::string::npos)
        << lauf.Ausgabe;
    EXPECT_NE(lauf.Ausgabe.find("Einstellungen                        spiele=2/3  "), std::string::npos) << lauf.Ausgabe;
    EXPECT_NE(lauf.Ausgabe.find("Variante 2 − 1"), std::string::npos) << lauf.Ausgabe;
}

}  // namespace

namespace {

// A stake difference without spread (2 sessions, the same in both): an
// infinite z, written as null with its reason, and no mark at all below 30
// sessions, where the thresholds are null too.
TEST(SimVergleichJson, UnendlichesZMitGrundUndOhneMarke)
{
    const Programmlauf lauf = Programmlauf::Starten(
        TARVELLO_SIM, {"--seed", "36", "--sitzungen", "2", "--coups", "60", "--variante", "", "--variante",
                       "spiele=2/3,favoriten", "--variante", "maxverlust=20", "--json"});
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehler;
    const json vergleich = json::parse(Zeilen(lauf.Ausgabe).back()).at("vergleich");
    const json& d = vergleich.at("differenzen").at(0);
    EXPECT_EQ(d.at("erwartetes_ergebnis_standardfehler"), 0);
    EXPECT_NE(d.at("erwartetes_ergebnis"), 0);
    EXPECT_TRUE(d.at("erwartetes_ergebnis_z").is_null());
    EXPECT_EQ(d.at("erwartetes_ergebnis_z_grund"), "unendlich");
    EXPECT_TRUE(d.at("ergebnis_z_grund").is_null());  // a finite z has no reason
    for (const json& differenz : vergleich.at("differenzen"))
        for (const char* name : {"erwartetes_ergebnis_holm", "ergebnis_holm", "ertrag_holm"})
            EXPECT_EQ(differenz.at(name), false) << name;
    EXPECT_TRUE(vergleich.at("holm").at("schwellen").is_null());
    EXPECT_EQ(vergleich.at("holm").at("freiheitsgrade"), 1);
}

// The measured difference points against the expected one: the verdict
// says so, and never joins the two with "ebenfalls".
TEST(SimVergleichBericht, UrteilSagtWennDieMessungDagegenZeigt)
{
    const Programmlauf lauf = Programmlauf::Starten(
        TARVELLO_SIM, {"--seed", "56", "--sitzungen", "30", "--coups", "30", "--variante", "", "--variante",
                       "sitzungsgewinn=20"});
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehler;
    const std::vector<std::string> zeilen = Zeilen(lauf.Ausgabe);
    const auto urteil = std::find_if(zeilen.begin(), zeilen.end(),
                                     [](const std::string& z) { return z.starts_with("Variante 2: setzt "); });
    ASSERT_NE(urteil, zeilen.end()) << lauf.Ausgabe;
    EXPECT_NE(urteil->find("weniger und verliert deshalb im Mittel 0,46 Stücke weniger"), std::string::npos) << *urteil;
    EXPECT_NE(urteil->find("gemessen -8,30 (Standardfehler 3,08), zur Prüfung: zeigt in die andere Richtung"),
              std::string::npos)
        << *urteil;
    EXPECT_EQ(lauf.Ausgabe.find("ebenfalls"), std::string::npos);
}

// From 30 sessions on, a difference the same in every session (here an
// identical variant, and a map's cell whose session win is never reached)
// shows "=" where a mark would stand, in the comparison's table and in the
// map's, whose marked column keeps the mark's place.
TEST(SimVergleichBericht, GleichInJederSitzungMitGleichheitszeichen)
{
    const Programmlauf vergleich = Programmlauf::Starten(
        TARVELLO_SIM, {"--seed", "5", "--sitzungen", "30", "--coups", "50", "--variante", "", "--variante", "",
                       "--variante", "maxverlust=20"});
    ASSERT_EQ(vergleich.Status, 0) << vergleich.Fehler;
    for (const char* zeile : {"\nErgebnis je Sitzung +0,00 = +-14,97\n",
                              "\nErwartetes Ergebnis aus dem Einsatz +0,00 = +\\+1,38 \\*\n"})
        EXPECT_TRUE(std::regex_search(vergleich.Ausgabe, std::regex(zeile))) << zeile << vergleich.Ausgabe;
    const Programmlauf raster = Programmlauf::Starten(
        TARVELLO_SIM, {"--seed", "5", "--sitzungen", "30", "--coups", "50", "--sitzungsgewinn", "500", "--raster",
                       "sitzungsgewinn=400..500/100"});
    ASSERT_EQ(raster.Status, 0) << raster.Fehler;
    EXPECT_TRUE(std::regex_search(raster.Ausgabe, std::regex("\n1 .* 0,00 =  0,00      0,00 =  0,00\n")))
        << raster.Ausgabe;
    EXPECT_TRUE(std::regex_search(raster.Ausgabe, std::regex("\n2 Referenz, beste .*           –     –\n")))
        << raster.Ausgabe;
}

}  // namespace
