// The statistics report of tarvello-replay: after the summary line, and in
// the state log as one last line.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "wiedergabe.h"

namespace {

// Plays the same 18 spins twice in the list format, once for the table and once for JSON lines,
// and checks where the statistics stand and what they say. The table run fixes the order of
// summary, system and permanence; the JSON run fixes one extra line behind the 18 coups that
// carries the same findings as data.
TEST(WiedergabeStatistik, FolgtDerSummeUndAlsLetzteJsonZeile)
{
    // four 3s in a row in 18 coups: a fair wheel gives that 0.0003 times
    const std::string permanenz = "1,2,3,4,5,6,7,8,9,10,11,12,13,14\n3,3,3,3\n";
    const Programmlauf tabelle = Wiedergabe({"--zahlen", "--statistik"}, permanenz);
    ASSERT_EQ(tabelle.Status, 0) << tabelle.Fehler;
    const std::string& text = tabelle.Ausgabe;
    const std::size_t summe = text.find("Summe: 18 Coups");
    ASSERT_NE(summe, std::string::npos);
    // The heading is the right-hand side here and the left-hand side in the next check, so a
    // missing one, found as npos, the largest size_t, fails there.
    EXPECT_LT(summe, text.find("Statistik: Das System"));
    EXPECT_LT(text.find("Statistik: Das System"), text.find("Statistik: Die Permanenz"));
    const std::size_t coups = text.find("\n  Coups ");
    ASSERT_NE(coups, std::string::npos);
    // coups points at the line break before the line, so the cut starts one behind it and ends
    // before the next break.
    const std::string zeile = text.substr(coups + 1, text.find('\n', coups + 1) - coups - 1);
    EXPECT_EQ(zeile.size(), 52u) << zeile;  // right-aligned in the value column
    EXPECT_TRUE(zeile.ends_with(" 18")) << zeile;
    EXPECT_NE(text.find("nicht aussagekräftig"), std::string::npos);
    EXPECT_NE(text.find("Erfassungsfehler: Zeile 2 prüfen"), std::string::npos);

    const Programmlauf json = Wiedergabe({"--zahlen", "--json", "--statistik"}, permanenz);
    ASSERT_EQ(json.Status, 0) << json.Fehler;
    const std::vector<std::string> zeilen = Zeilen(json.Ausgabe);
    ASSERT_EQ(zeilen.size(), 20u);  // start, 18 coups, statistics
    const nlohmann::json letzte = nlohmann::json::parse(zeilen.back());
    ASSERT_EQ(letzte.size(), 1u);
    const nlohmann::json& system = letzte.at("statistik").at("system");
    const nlohmann::json& permanenzteil = letzte.at("statistik").at("permanenz");
    EXPECT_EQ(system.at("coups"), 18);
    // Once in 1 to 14 and four times in the second line makes 5; 0 never fell, hence the null
    // below.
    EXPECT_EQ(permanenzteil.at("anzahl").at(3), 5);
    EXPECT_TRUE(permanenzteil.at("coupsSeit").at(0).is_null());
    EXPECT_TRUE(permanenzteil.at("chiQuadrat").at("p").is_null());
    EXPECT_EQ(permanenzteil.at("laengsteWiederholung").at("zeile"), 2);
    EXPECT_TRUE(permanenzteil.at("laengsteWiederholung").at("erfassungsfehler"));
}

}  // namespace
