// A run split into parts and merged again: the parts' session lines in
// part order are the run's, and the merge writes the run's report, summary
// line and fan chart byte for byte. A part that does not belong is refused
// with one line, and nothing is written.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/programmlauf.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> Lauf = {"--seed", "606", "--sitzungen", "301", "--coups", "350",
                                       "--anfangssaldo", "400", "--maxverlust", "60", "--sitzungsverlust", "120"};

std::vector<std::string> Mit(std::vector<std::string> argumente, const std::vector<std::string>& dazu)
{
    argumente.insert(argumente.end(), dazu.begin(), dazu.end());
    return argumente;
}

Programmlauf Sim(const std::vector<std::string>& argumente)
{
    return Programmlauf::Starten(TARVELLO_SIM, argumente);
}

// The three parts of `lauf` into the folder, their session lines joined.
std::string TeileSpielen(const Testordner& ordner, const std::vector<std::string>& lauf, const std::string& praefix)
{
    std::string zeilen;
    for (const std::string teil : {"1", "2", "3"}) {
        const Programmlauf p = Sim(Mit(lauf, {"--teil", teil + "/3", "--teilergebnis", ordner / (praefix + teil), "--json",
                                              "--threads", teil}));
        EXPECT_EQ(p.Status, 0) << p.Fehler;
        zeilen += p.Ausgabe;
    }
    return zeilen;
}

TEST(SimTeile, DreiTeileZusammengefuehrtWieEinLauf)
{
    const Testordner ordner;
    const std::string teilzeilen = TeileSpielen(ordner, Lauf, "t");
    const std::vector<std::string> dateien = {ordner / "t1", ordner / "t2", ordner / "t3"};
    // In any order on the command line.
    const std::vector<std::string> vertauscht = {ordner / "t3", ordner / "t1", ordner / "t2"};

    const Programmlauf ganz = Sim(Lauf), ganzJson = Sim(Mit(Lauf, {"--json", "--diagramm", ordner / "ganz.png"}));
    const Programmlauf bericht = Sim(Mit({"--zusammenfuehren"}, vertauscht));
    const Programmlauf json = Sim(Mit({"--zusammenfuehren", "--json", "--diagramm", ordner / "teile.png"}, dateien));
    ASSERT_EQ(bericht.Status, 0) << bericht.Fehler;
    ASSERT_EQ(json.Status, 0) << json.Fehler;
    EXPECT_EQ(bericht.Ausgabe, ganz.Ausgabe);
    EXPECT_EQ(teilzeilen + json.Ausgabe, ganzJson.Ausgabe) << "the parts' lines, then the merge's summary";
    EXPECT_EQ(Zeilen(json.Ausgabe).size(), 1u);
    const std::string bild = DateiLesen(ordner / "teile.png");
    EXPECT_FALSE(bild.empty());
    EXPECT_TRUE(bild == DateiLesen(ordner / "ganz.png")) << "the fan chart byte for byte";
}

struct Ablehnung {
    const char* fall;
    std::string meldung;
};

void PrintTo(const Ablehnung& a, std::ostream* aus)
{
    *aus << a.fall;
}

class SimTeileAbgelehnt : public testing::TestWithParam<Ablehnung> {};

TEST_P(SimTeileAbgelehnt, EineZeileUndNichtsGeschrieben)
{
    const Testordner ordner;
    TeileSpielen(ordner, Lauf, "t");
    TeileSpielen(ordner, Mit(Lauf, {"--ruin", "50"}), "r");
    std::vector<std::string> andererVerlust = Lauf;
    *std::find(andererVerlust.begin(), andererVerlust.end(), "60") = " 60";
    TeileSpielen(ordner, andererVerlust, "m");
    {
        std::ofstream(ordner / "kaputt", std::ios::binary) << DateiLesen(ordner / "t2").substr(0, 700);
        std::string geaendert = DateiLesen(ordner / "t2");
        geaendert[geaendert.find("\ne ") + 3] ^= 1;  // one count changed by hand
        std::ofstream(ordner / "geaendert", std::ios::binary) << geaendert;
        std::ofstream(ordner / "fremd", std::ios::binary) << "sitzung;endsaldo\n1;1000\n";
    }
    const std::string fall = GetParam().fall;
    std::vector<std::string> dateien = {ordner / "t1", ordner / "t2", ordner / "t3"};
    if (fall == "fehlt") dateien.pop_back();
    if (fall == "doppelt") dateien[2] = ordner / "t1";
    if (fall == "anderer Lauf") dateien[1] = ordner / "r2";
    if (fall == "anderer maximaler Verlust") dateien[2] = ordner / "m3";
    if (fall == "abgeschnitten") dateien[1] = ordner / "kaputt";
    if (fall == "geändert") dateien[1] = ordner / "geaendert";
    if (fall == "fremd") dateien[0] = ordner / "fremd";
    if (fall == "unlesbar") dateien[0] = ordner / "gibtsnicht";
    const Programmlauf lauf = Sim(Mit({"--zusammenfuehren", "--diagramm", ordner / "f.png"}, dateien));
    EXPECT_EQ(lauf.Status, 2);
    EXPECT_EQ(lauf.Ausgabe, "");
    EXPECT_EQ(lauf.Fehler.find('\n'), lauf.Fehler.size() - 1) << lauf.Fehler;
    EXPECT_NE(lauf.Fehler.find(GetParam().meldung), std::string::npos) << lauf.Fehler;
    EXPECT_FALSE(fs::exists(ordner / "f.png"));
}

std::string Fallname(const testing::TestParamInfo<Ablehnung>& info)
{
    return "Fall" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(
    Teile, SimTeileAbgelehnt,
    testing::Values(Ablehnung{"fehlt", "Teil 3/3 fehlt (2 von 3 Teilen angegeben)"},
                    Ablehnung{"doppelt", "/t1' ist Teil 1/3 wie schon '"},
                    Ablehnung{"anderer Lauf", "/r2' gehört zu einem anderen Lauf als '"},
                    Ablehnung{"anderer Lauf", "(--ruin 50 statt 0)"},
                    // The same loss, but written otherwise: the parts agree on the settings as given.
                    Ablehnung{"anderer maximaler Verlust", "(--maxverlust ' 60' statt '60')"},
                    Ablehnung{"abgeschnitten", "/kaputt' ist beschädigt"},
                    Ablehnung{"geändert", "/geaendert' ist beschädigt"},
                    Ablehnung{"fremd", "/fremd' ist kein Teilergebnis von tarvello-sim"},
                    Ablehnung{"unlesbar", "/gibtsnicht' kann nicht gelesen werden"}),
    Fallname);

}  // namespace
