// A run split into parts and merged again: the parts' session lines in
// part order are the run's, and the merge writes the run's report, summary
// line and fan chart byte for byte. A part that does not belong is refused
// with one line, and nothing is written.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "simulation/teilzeilen.h"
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

// The file's checksum made anew over its changed text, as someone who
// edits a part by hand can do: FNV-1a over the bytes before the last line.
std::string MitNeuerPruefsumme(std::string text)
{
    text.resize(text.rfind('\n', text.size() - 2) + 1);
    return text + tarvello::simulation::Pruefsummenzeile(text);
}

// Where word `wort` (from 0, the key) of the `nter` line that begins with
// `schluessel` starts, and how long it is.
std::pair<std::size_t, std::size_t> Stelle(const std::string& text, const std::string& schluessel, std::size_t wort,
                                           int nter)
{
    std::size_t zeile = std::string::npos;
    for (std::size_t von = 0; nter-- > 0; von = zeile + 1) zeile = text.find("\n" + schluessel + " ", von);
    std::size_t anfang = zeile + 1;
    for (std::size_t i = 0; i < wort; ++i) anfang = text.find(' ', anfang) + 1;
    return {anfang, text.find_first_of(" \n", anfang) - anfang};
}

std::string Wort(const std::string& text, const std::string& schluessel, std::size_t wort)
{
    const auto [anfang, laenge] = Stelle(text, schluessel, wort, 1);
    return text.substr(anfang, laenge);
}

std::string Ersetzt(std::string text, const std::string& schluessel, std::size_t wort, const std::string& neu,
                    int nter = 1)
{
    const auto [anfang, laenge] = Stelle(text, schluessel, wort, nter);
    return text.replace(anfang, laenge, neu);
}

std::string MitCrLf(const std::string& text)
{
    std::string crlf;
    for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return crlf;
}

// Parts made with the start balance and the maximum loss spelt otherwise
// play the same sessions,
// and a part that went through a program writing Windows' line ends is the
// same part: both merge to the report of one run.
TEST(SimTeile, GleicherAnfangssaldoUndCrLfWerdenAngenommen)
{
    const Testordner ordner;
    TeileSpielen(ordner, Lauf, "t");
    std::vector<std::string> anders = Lauf;
    anders[7] = "0400";
    anders[9] = "060";
    TeileSpielen(ordner, anders, "n");
    anders[7] = " 400";
    anders[9] = " 60";
    TeileSpielen(ordner, anders, "b");
    std::ofstream(ordner / "crlf3", std::ios::binary) << MitCrLf(DateiLesen(ordner / "t3"));
    const std::string ganz = Sim(Lauf).Ausgabe;

    const Programmlauf saldo = Sim({"--zusammenfuehren", ordner / "t1", ordner / "n2", ordner / "b3"});
    EXPECT_EQ(saldo.Status, 0) << saldo.Fehler;
    EXPECT_EQ(saldo.Ausgabe, ganz);
    const Programmlauf crlf = Sim({"--zusammenfuehren", ordner / "t1", ordner / "t2", ordner / "crlf3"});
    EXPECT_EQ(crlf.Status, 0) << crlf.Fehler;
    EXPECT_EQ(crlf.Ausgabe, ganz);
}

// Part K of N plays the sessions floor((K-1)S/N)+1 to floor(KS/N): the
// merged report would not show a block shifted by one, the parts' session
// lines do.
TEST(SimTeile, JederTeilSpieltSeinenBlock)
{
    const Testordner ordner;
    const std::vector<std::string> lauf = {"--seed", "3", "--sitzungen", "301", "--coups", "5"};
    const std::vector<std::pair<std::uint64_t, std::uint64_t>> bloecke = {{1, 100}, {101, 200}, {201, 301}};
    for (std::size_t k = 1; k <= 3; ++k) {
        const Programmlauf teil = Sim(Mit(lauf, {"--teil", std::to_string(k) + "/3", "--teilergebnis",
                                                 ordner / ("t" + std::to_string(k)), "--json"}));
        ASSERT_EQ(teil.Status, 0) << teil.Fehler;
        const std::vector<std::string> zeilen = Zeilen(teil.Ausgabe);
        ASSERT_FALSE(zeilen.empty());
        EXPECT_EQ(nlohmann::json::parse(zeilen.front()).at("sitzung"), bloecke[k - 1].first) << "part " << k;
        EXPECT_EQ(nlohmann::json::parse(zeilen.back()).at("sitzung"), bloecke[k - 1].second) << "part " << k;
        EXPECT_EQ(zeilen.size(), bloecke[k - 1].second + 1 - bloecke[k - 1].first) << "part " << k;
    }
}

// The first bytes decide: a device that never ends is refused at once (the
// program may not even take the memory to read a gigabyte of it).
TEST(SimTeile, EineEndloseDateiWirdAmAnfangAbgelehnt)
{
    const Testordner ordner;
    TeileSpielen(ordner, Lauf, "t");
    const Programmlauf lauf =
        Programmlauf::Starten("/bin/sh", {"-c", "ulimit -v 1000000 && exec \"$0\" \"$@\"", TARVELLO_SIM,
                                          "--zusammenfuehren", ordner / "t1", "/dev/zero", ordner / "t3"});
    EXPECT_EQ(lauf.Status, 2);
    EXPECT_EQ(lauf.Ausgabe, "");
    EXPECT_EQ(lauf.Fehler, "tarvello-sim: '/dev/zero' ist kein Teilergebnis von tarvello-sim\n");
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
    std::ofstream(ordner / "t.json", std::ios::binary) << TeileSpielen(ordner, Lauf, "t");
    TeileSpielen(ordner, Mit(Lauf, {"--ruin", "50"}), "r");
    std::vector<std::string> andererVerlust = Lauf;
    *std::find(andererVerlust.begin(), andererVerlust.end(), "60") = "70";
    TeileSpielen(ordner, andererVerlust, "m");
    {
        std::ofstream(ordner / "kaputt", std::ios::binary) << DateiLesen(ordner / "t2").substr(0, 700);
        std::string geaendert = DateiLesen(ordner / "t2");
        geaendert[geaendert.find("\ne ") + 3] ^= 1;  // one count changed by hand
        std::ofstream(ordner / "geaendert", std::ios::binary) << geaendert;
        std::ofstream(ordner / "fremd", std::ios::binary) << "sitzung;endsaldo\n1;1000\n";
        const std::string t2 = DateiLesen(ordner / "t2");
        // A figure that no other total pins down: only the checksum tells.
        const std::string quadrate = Wort(t2, "summen", 5);
        std::ofstream(ordner / "summe", std::ios::binary)
            << Ersetzt(t2, "summen", 5, std::to_string(std::stoll(quadrate) + 1));
        // Changed with the checksum made anew: the totals against each other.
        std::ofstream(ordner / "coups", std::ios::binary) << MitNeuerPruefsumme(Ersetzt(t2, "summen", 2, "1"));
        std::ofstream(ordner / "klasse", std::ios::binary)
            << MitNeuerPruefsumme(Ersetzt(t2, "spalte", 1, "-2147483648", 2));
        std::string steuerzeichen = t2;
        steuerzeichen.insert(steuerzeichen.find('\n'), "\x1b[31m");
        std::ofstream(ordner / "steuerzeichen", std::ios::binary) << MitNeuerPruefsumme(steuerzeichen);
        // A part of the format before this one, as an older build wrote it.
        std::string alt = t2;
        alt.replace(0, alt.find('\n'), "tarvello-sim teilergebnis 2");
        std::ofstream(ordner / "alt", std::ios::binary) << alt;
        // As large as no part gets, with the first line of one.
        std::ofstream(ordner / "riesig", std::ios::binary) << "tarvello-sim teilergebnis 1\n";
        fs::resize_file(ordner / "riesig", std::uintmax_t{64} << 20);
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
    if (fall == "Summe geändert") dateien[1] = ordner / "summe";
    if (fall == "Coups geändert") dateien[1] = ordner / "coups";
    if (fall == "Klasse geändert") dateien[1] = ordner / "klasse";
    if (fall == "Steuerzeichen") dateien[1] = ordner / "steuerzeichen";
    if (fall == "zu groß") dateien[1] = ordner / "riesig";
    if (fall == "altes Format") dateien[1] = ordner / "alt";
    if (fall == "JSON-Zeilen") dateien[1] = ordner / "t.json";
    const Programmlauf lauf = Sim(Mit({"--zusammenfuehren", "--diagramm", ordner / "f.png"}, dateien));
    EXPECT_EQ(lauf.Status, 2);
    EXPECT_EQ(lauf.Ausgabe, "");
    EXPECT_EQ(lauf.Fehler.find('\n'), lauf.Fehler.size() - 1) << lauf.Fehler;
    EXPECT_NE(lauf.Fehler.find(GetParam().meldung), std::string::npos) << lauf.Fehler;
    for (const unsigned char c : lauf.Fehler.substr(0, lauf.Fehler.size() - 1))
        EXPECT_TRUE(c >= 0x20 && c != 0x7F) << "no control character: " << lauf.Fehler;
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
                    Ablehnung{"anderer maximaler Verlust", "(--maxverlust 70 statt 60)"},
                    Ablehnung{"abgeschnitten", "/kaputt' ist beschädigt"},
                    Ablehnung{"geändert", "/geaendert' ist beschädigt"},
                    Ablehnung{"fremd", "/fremd' ist kein Teilergebnis von tarvello-sim"},
                    Ablehnung{"unlesbar", "/gibtsnicht' kann nicht gelesen werden"},
                    Ablehnung{"Summe geändert", "/summe' ist beschädigt (die Prüfsumme stimmt nicht)"},
                    Ablehnung{"Coups geändert", "/coups' ist beschädigt (Zeile 12: coups)"},
                    Ablehnung{"Klasse geändert", "/klasse' ist beschädigt (Zeile "},
                    Ablehnung{"Steuerzeichen", "/steuerzeichen' ist beschädigt (Zeile 1)"},
                    Ablehnung{"zu groß", "/riesig' ist zu groß für ein Teilergebnis (64 MiB oder mehr)"},
                    Ablehnung{"altes Format", "/alt' hat das Format 2, dieses Programm liest das Format 4"},
                    Ablehnung{"JSON-Zeilen", "/t.json' ist kein Teilergebnis von tarvello-sim"}),
    Fallname);

// A device a careless user names, here the terminal of a process that has
// none: the system's reason in German words.
TEST(SimTeileGeraet, SystemfehlerAufDeutsch)
{
    const Programmlauf lauf =
        Programmlauf::Starten("/usr/bin/setsid", {"-w", TARVELLO_SIM, "--zusammenfuehren", "/dev/tty"});
    EXPECT_EQ(lauf.Status, 2);
    EXPECT_EQ(lauf.Fehler, "tarvello-sim: '/dev/tty' kann nicht gelesen werden (kein Gerät oder keine Adresse)\n");
}

}  // namespace
