// The tools' WebAssembly entries for Node.js (build/web/node/, which
// web.bauen builds as `make web` builds build-web/node/): every recorded
// output on the native tools' own tables, byte for byte with the same
// standard error and exit status; help, bad usage and missing files as the
// native programs answer them; more threads than the module has and a run
// in parts merged again; a chart refused with status 2 and one line.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "replay/aufnahmen.h"
#include "sim/aufnahmen.h"
#include "support/programmlauf.h"

namespace {

const std::filesystem::path Golden = TARVELLO_GOLDEN_DIR;

// The entry NAME.mjs under Node.js.
Programmlauf Node(const std::string& name, std::vector<std::string> argumente, const std::string& eingabe = {})
{
    argumente.insert(argumente.begin(), std::string(TARVELLO_WEB_NODE) + "/" + name + ".mjs");
    return Programmlauf::Starten(TARVELLO_NODE, argumente, eingabe);
}

class WebWiedergabe : public testing::TestWithParam<wiedergabe::Aufnahme> {};

TEST_P(WebWiedergabe, GibtByteFuerByteDieAufgenommeneAusgabe)
{
    const wiedergabe::Aufnahme& aufnahme = GetParam();
    std::vector<std::string> argumente = aufnahme.Optionen;
    argumente.push_back((Golden / aufnahme.Permanenz).string());

    const Programmlauf lauf = Node("tarvello-replay", argumente);
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehler;
    EXPECT_EQ(lauf.Fehler, wiedergabe::Hinweis(aufnahme.ZahlenlistenZeilen));
    EXPECT_TRUE(WieAufgenommen(lauf.Ausgabe, Golden / aufnahme.Ergebnis));
}

INSTANTIATE_TEST_SUITE_P(Aufnahmen, WebWiedergabe, testing::ValuesIn(wiedergabe::Aufnahmen),
                         [](const testing::TestParamInfo<wiedergabe::Aufnahme>& fall) {
                             return wiedergabe::Fallname(fall.param);
                         });

class WebSim : public testing::TestWithParam<simulator::Aufnahme> {};

TEST_P(WebSim, BerichtUndJsonZeilenByteFuerByte)
{
    const simulator::Aufnahme& aufnahme = GetParam();
    for (const bool alsJson : {false, true}) {
        std::vector<std::string> argumente = aufnahme.Optionen;
        if (alsJson) argumente.push_back("--json");
        const Programmlauf lauf = Node("tarvello-sim", argumente);
        ASSERT_EQ(lauf.Status, 0) << lauf.Fehler;
        EXPECT_EQ(lauf.Fehler, "");
        EXPECT_TRUE(WieAufgenommen(lauf.Ausgabe, Golden / (std::string(aufnahme.Name) + (alsJson ? ".jsonl" : ".bericht"))));
    }
}

INSTANTIATE_TEST_SUITE_P(Aufnahmen, WebSim, testing::ValuesIn(simulator::Aufnahmen),
                         [](const testing::TestParamInfo<simulator::Aufnahme>& fall) {
                             return std::string(fall.param.Name);
                         });

// The native program and the entry on the same arguments and input.
void WieNativ(const std::string& name, const std::string& nativ, const std::vector<std::string>& argumente,
              const std::string& eingabe = {})
{
    const Programmlauf erwartet = Programmlauf::Starten(nativ, argumente, eingabe);
    const Programmlauf ist = Node(name, argumente, eingabe);
    EXPECT_EQ(ist.Status, erwartet.Status);
    EXPECT_EQ(ist.Fehler, erwartet.Fehler);
    EXPECT_EQ(ist.Ausgabe, erwartet.Ausgabe);
}

TEST(WebWerkzeuge, HilfeFehlerUndEingabeWieNativ)
{
    const std::vector<std::vector<std::string>> replay = {
        {"--help"}, {"--unbekannt"}, {"/gibt/es/nicht.txt"}, {"--zahlen", "--statistik", "--json"}, {}};
    for (const std::vector<std::string>& argumente : replay) {
        SCOPED_TRACE(testing::PrintToString(argumente));
        WieNativ("tarvello-replay", TARVELLO_REPLAY, argumente, "17\n3\n0\n36\n21\n");
    }
    const std::vector<std::vector<std::string>> sim = {
        {"--help"}, {"--coups", "x"}, {"--zusammenfuehren", "/gibt/es/nicht"},
        // More threads than a module without threads has: the same bytes.
        {"--seed", "5", "--sitzungen", "40", "--coups", "100", "--threads", "3", "--json"}};
    for (const std::vector<std::string>& argumente : sim) {
        SCOPED_TRACE(testing::PrintToString(argumente));
        WieNativ("tarvello-sim", TARVELLO_SIM, argumente);
    }
}

// Parts written by the entry and merged by it: the single run's report.
TEST(WebWerkzeuge, TeileZusammengefuehrtWieEinLauf)
{
    const Testordner ordner;
    const std::vector<std::string> lauf = {"--seed", "9", "--sitzungen", "90", "--coups", "200"};
    for (const std::string teil : {"1", "2"}) {
        std::vector<std::string> argumente = lauf;
        for (const std::string& dazu : {std::string("--teil"), teil + "/2", std::string("--teilergebnis"), ordner / teil})
            argumente.push_back(dazu);
        const Programmlauf p = Node("tarvello-sim", argumente);
        ASSERT_EQ(p.Status, 0) << p.Fehler;
    }
    const Programmlauf zusammen = Node("tarvello-sim", {"--zusammenfuehren", ordner / "1", ordner / "2"});
    ASSERT_EQ(zusammen.Status, 0) << zusammen.Fehler;
    EXPECT_EQ(zusammen.Ausgabe, Programmlauf::Starten(TARVELLO_SIM, lauf).Ausgabe);
}

// The page draws its own charts: no module, refused before the run, and
// no file written.
TEST(WebWerkzeuge, DiagrammAbgelehnt)
{
    const Testordner ordner;
    const Programmlauf replay =
        Node("tarvello-replay", {"--zahlen", "--diagramm", ordner / "saldo.png", (Golden / "liste.txt").string()});
    EXPECT_EQ(replay.Status, 2);
    EXPECT_EQ(replay.Fehler, "tarvello-replay: --diagramm: Diagramme zeichnet die WebAssembly-Fassung nicht\n");
    EXPECT_EQ(replay.Ausgabe, "");
    const Programmlauf sim = Node("tarvello-sim", {"--seed", "1", "--sitzungen", "10", "--diagramm", ordner / "f.png"});
    EXPECT_EQ(sim.Status, 2);
    EXPECT_EQ(sim.Fehler, "tarvello-sim: --diagramm: Diagramme zeichnet die WebAssembly-Fassung nicht\n");
    EXPECT_EQ(sim.Ausgabe, "");
    EXPECT_TRUE(std::filesystem::is_empty(ordner.Pfad()));
}

}  // namespace
