// The player's session stops: a session ends after the first coup at which
// its balance reaches the win or the loss stop, its line tells its coups
// and its end, and its permanence file, holding only the coups played,
// replays to the same end.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/programmlauf.h"

namespace {

using nlohmann::json;

// Runs the simulator as a child process and checks the JSON lines it prints, one per session and
// then a summary. The first test feeds each session's permanence file to the replay program and
// compares the final balances; the second plays one seed with and without a loss stop and compares
// session by session. Both take their sessions from this helper, which drops the summary, so a
// test that needs the summary parses the last output line itself.
std::vector<json> Sitzungszeilen(const Programmlauf& lauf)
{
    std::vector<json> zeilen;
    for (const std::string& zeile : Zeilen(lauf.Ausgabe)) zeilen.push_back(json::parse(zeile));
    if (!zeilen.empty()) zeilen.pop_back();  // the summary
    return zeilen;
}

TEST(SimStopps, GestoppteSitzungSpieltMitTarvelloReplayZumSelbenEnde)
{
    const Testordner ordner;
    const Programmlauf lauf = Programmlauf::Starten(
        TARVELLO_SIM, {"--seed", "31", "--sitzungen", "12", "--coups", "800", "--anfangssaldo", "500",
                       "--sitzungsgewinn", "40", "--sitzungsverlust", "60", "--json", "--permanenzen",
                       (ordner.Pfad() / "p").string()});
    // Must hold before the output is parsed: json::parse throws on a line that isn't JSON.
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehler;
    const std::vector<json> sitzungen = Sitzungszeilen(lauf);
    ASSERT_EQ(sitzungen.size(), 12u);
    int gestoppt = 0;
    for (const json& s : sitzungen) {
        const int endsaldo = s.at("endsaldo"), coups = s.at("coups");
        if (s.at("stop").is_null()) {
            EXPECT_EQ(coups, 800);
        } else {
            ++gestoppt;
            EXPECT_LT(coups, 800);
            // The stops count from the starting balance: 500 + 40 = 540 and 500 - 60 = 440.
            // Inequalities, because the last coup may carry the balance past the stop.
            if (s.at("stop") == "gewinn") EXPECT_GE(endsaldo, 540);
            else EXPECT_LE(endsaldo, 440);
        }

        char name[32];
        // Zero-padded to six digits, so session 7 gives sitzung-000007.txt. A C variadic call
        // can't convert the json value, hence get<int>().
        std::snprintf(name, sizeof name, "sitzung-%06d.txt", s.at("sitzung").get<int>());
        const std::filesystem::path datei = ordner.Pfad() / "p" / name;
        const std::vector<std::string> zeilen = Zeilen(DateiLesen(datei));
        ASSERT_EQ(zeilen.size(), 1u + static_cast<std::size_t>(coups)) << name;  // "!Anfangssaldo 500", the spins

        const Programmlauf wiedergabe = Programmlauf::Starten(TARVELLO_REPLAY, {"--json", datei.string()});
        ASSERT_EQ(wiedergabe.Status, 0) << wiedergabe.Fehler;
        const json letzte = json::parse(Zeilen(wiedergabe.Ausgabe).back());
        EXPECT_EQ(letzte.at("Spielstand").at("Endsaldo"), endsaldo) << name;
    }
    // At least 7 of the 12 must stop, or the checks in the else branch above would hardly have
    // run.
    EXPECT_GT(gestoppt, 6) << "stops this close should end most sessions early";
}

// A stopped session is the unstopped one cut at its stop: same spins, same
// balances up to there.
TEST(SimStopps, GestoppteSitzungIstDerAnfangDerUngestoppten)
{
    const std::vector<std::string> lauf = {"--seed", "8", "--sitzungen", "30", "--coups", "400", "--json"};
    std::vector<std::string> mitStopp = lauf;
    mitStopp.insert(mitStopp.end(), {"--sitzungsverlust", "25"});
    const Programmlauf ohne = Programmlauf::Starten(TARVELLO_SIM, lauf);
    const Programmlauf mit = Programmlauf::Starten(TARVELLO_SIM, mitStopp);
    ASSERT_EQ(ohne.Status, 0) << ohne.Fehler;
    ASSERT_EQ(mit.Status, 0) << mit.Fehler;
    const std::vector<json> a = Sitzungszeilen(ohne), b = Sitzungszeilen(mit);
    // The loop indexes both lists by the size of the first.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_FALSE(a[i].contains("coups")) << "no stop, no key";
        if (b[i].at("stop").is_null()) {
            json ohneStopp = b[i];
            // With these two keys gone, the comparison covers every remaining field at once.
            ohneStopp.erase("coups");
            ohneStopp.erase("stop");
            EXPECT_EQ(ohneStopp, a[i]) << "a session that never reached its stop plays as without one";
        } else {
            EXPECT_EQ(b[i].at("stop"), "verlust");
            // The deepest fall over the first coups can't exceed the one over the whole session;
            // the final balance could differ either way.
            EXPECT_LE(b[i].at("tiefster_fall").get<int>(), a[i].at("tiefster_fall").get<int>());
        }
    }
    const json z = json::parse(Zeilen(mit.Ausgabe).back()).at("zusammenfassung");
    EXPECT_EQ(z.at("sitzungsverlust"), 25);
    EXPECT_TRUE(z.at("sitzungsgewinn").is_null());
    EXPECT_GT(z.at("anteil_stop_verlust").get<double>(), 0);
    // 400 is the cap, so one session stopped early is enough to pull the mean below it.
    EXPECT_LT(z.at("coups_mittel").get<double>(), 400);
    EXPECT_FALSE(json::parse(Zeilen(ohne.Ausgabe).back()).at("zusammenfassung").contains("coups_mittel"));
}

}  // namespace
