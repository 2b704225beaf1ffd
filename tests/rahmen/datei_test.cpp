// The writer that replaces a file whole or not at all, as a window calls
// it (no exceptions), the German reasons of system errors, and the progress
// line fitted to a narrow terminal. On Linux and, through the platform
// layer's other side, on Windows (under Wine): the folder's name is beyond
// ASCII, as names of Windows users are.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "rahmen/ausgabe.h"
#include "rahmen/dateiersatz.h"
#include "rahmen/fortschritt.h"
#include "rahmen/dateisystem.h"
#include "rahmen/prozess.h"
#include "rahmen/schreibfehler.h"
#include "rahmen/systemfehler.h"
#include "rahmen/utf8.h"

namespace {

namespace fs = std::filesystem;
using namespace tarvello::rahmen;

// A folder of its own, "Prüfung" and a random number, removed at the end.
// Names in and out are UTF-8, as the programs pass them.
class Ordner {
public:
    Ordner()
    {
        std::random_device zufall;
        do {
            pfad_ = fs::temp_directory_path() / PfadAus("tarvello_Prüfung_" + std::to_string(zufall()));
        } while (!fs::create_directory(pfad_));
    }
    ~Ordner() { fs::remove_all(pfad_); }
    std::string operator/(const std::string& name) const { return PfadText(pfad_ / PfadAus(name)); }
    const fs::path& Pfad() const { return pfad_; }

private:
    fs::path pfad_;
};

std::string Inhalt(const std::string& pfad)
{
    std::ifstream datei(PfadAus(pfad), std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

TEST(DateiErsetzen, ErsetztGanzUndBehaeltDieRechteDerAlten)
{
    const Ordner ordner;
    const std::string ziel = ordner / "export.csv";
    EXPECT_EQ(DateiErsetzenMitGrund(ziel, "neu\n"), std::nullopt);
    EXPECT_EQ(Inhalt(ziel), "neu\n");
#ifndef _WIN32  // Windows' rights are the folder's access lists
    fs::permissions(PfadAus(ziel), fs::perms::owner_read | fs::perms::owner_write);
#endif
    EXPECT_EQ(DateiErsetzenMitGrund(ziel, std::string(100000, 'x')), std::nullopt);
    EXPECT_EQ(Inhalt(ziel).size(), 100000u);
#ifndef _WIN32
    EXPECT_EQ(fs::status(PfadAus(ziel)).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
#endif
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner.Pfad()), fs::directory_iterator()), 1)
        << "no temporary file left";
}

TEST(DateiErsetzen, GrundAufDeutschUndDasAlteBleibt)
{
    const Ordner ordner;
    fs::create_directory(PfadAus(ordner / "ordner.csv"));
    std::ofstream(PfadAus(ordner / "alt.csv"), std::ios::binary) << "alt\n";
    struct Fall {
        std::string ziel, grund;
    };
    std::vector<Fall> faelle = {Fall{ordner / "ordner.csv", "ist ein Verzeichnis"},
                                Fall{ordner / "fehlt/x.csv", "das Verzeichnis gibt es nicht"},
                                Fall{ordner / "alt.csv/x.csv", "ein Teil des Pfads ist kein Verzeichnis"}};
    std::ptrdiff_t eintraege = 2;
#ifndef _WIN32  // links need rights there; a name's limit is the whole path's
    fs::create_symlink("alt.csv", ordner / "link.csv");
    ++eintraege;
    faelle.push_back(Fall{ordner / "link.csv", "ist ein symbolischer Link"});
    faelle.push_back(Fall{ordner / (std::string(300, 'n') + ".csv"), "Name zu lang"});
#endif
    for (const Fall& fall : faelle) {
        EXPECT_EQ(DateiErsetzenMitGrund(fall.ziel, "neu\n"), fall.grund) << fall.ziel;
        EXPECT_EQ(Inhalt(ordner / "alt.csv"), "alt\n");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner.Pfad()), fs::directory_iterator()), eintraege);
}

// Piece by piece: the file appears whole when it is finished, and a writer
// given up on the way (a failure, a cancelled log) leaves the old file and
// no new one behind. Blocks reach it through a streaming Ausgabe.
TEST(Dateiersatz, StueckweiseGanzOderGarNicht)
{
    const Ordner ordner;
    const std::string ziel = ordner / "protokoll.jsonl";
    std::ofstream(PfadAus(ziel), std::ios::binary) << "alt\n";
    std::string erwartet;
    {
        Dateiersatz neu(ziel);
        Ausgabe aus([&neu](std::string_view block) { neu.Schreiben(block); });
        for (int zeile = 0; zeile < 20000; ++zeile) {
            const std::string text = "{\"zeile\":" + std::to_string(zeile) + "}";
            erwartet += text + "\n";
            aus.Text(text);
            aus.Zeilenende();
        }
        EXPECT_EQ(Inhalt(ziel), "alt\n") << "nothing shows before the end";
        aus.Leeren();
        neu.Abschliessen();
    }
    EXPECT_EQ(Inhalt(ziel), erwartet);
    {
        Dateiersatz aufgegeben(ziel);
        aufgegeben.Schreiben("halb");
    }
    EXPECT_EQ(Inhalt(ziel), erwartet);
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner.Pfad()), fs::directory_iterator()), 1)
        << "no temporary file left";
    try {
        Dateiersatz fehlt(ordner / "fehlt/protokoll.jsonl");
        ADD_FAILURE() << "a missing folder is refused at once";
    } catch (const Schreibfehler& fehler) {
        EXPECT_EQ(fehler.Grund(), "das Verzeichnis gibt es nicht");
    }
}

// A file read by its name: the name in UTF-8, a folder refused before the
// first read.
TEST(ZumLesenOeffnen, DateiUndVerzeichnis)
{
    const Ordner ordner;
    std::ofstream(PfadAus(ordner / "Permanenz März.txt"), std::ios::binary) << "17\n";
    int fehler = -1;
    const int fd = ZumLesenOeffnen(ordner / "Permanenz März.txt", fehler);
    ASSERT_GE(fd, 0) << Systemfehlertext(fehler);
    char puffer[8] = {};
    EXPECT_EQ(Lesen(fd, puffer, sizeof puffer), 3);
    EXPECT_EQ(std::string(puffer, 3), "17\n");
    Schliessen(fd);
    EXPECT_EQ(ZumLesenOeffnen(PfadText(ordner.Pfad()), fehler), -1);
    EXPECT_EQ(fehler, EISDIR);
    EXPECT_EQ(ZumLesenOeffnen(ordner / "fehlt.txt", fehler), -1);
    EXPECT_EQ(fehler, ENOENT);
}

TEST(Systemfehler, HaeufigeGruendeAufDeutsch)
{
    EXPECT_EQ(Systemfehlertext(ENOSPC), "kein Platz mehr auf dem Datenträger");
    EXPECT_EQ(Systemfehlertext(EROFS), "schreibgeschütztes Dateisystem");
    EXPECT_EQ(Schreibfehlertext(EACCES), "keine Schreibberechtigung");
    EXPECT_EQ(Schreibfehlertext(ENOENT), "das Verzeichnis gibt es nicht");
    EXPECT_EQ(Systemfehlertext(ENXIO), "kein Gerät oder keine Adresse");
}

// Every error number of the system has German words: none comes out in the
// C library's English, and one the system does not know is named by its
// number.
TEST(Systemfehler, JedeNummerAufDeutsch)
{
    for (int nummer = 1; nummer < 200; ++nummer) {
        const std::string text = Systemfehlertext(nummer);
        EXPECT_FALSE(text.empty()) << nummer;
        EXPECT_NE(text, std::strerror(nummer)) << nummer;
    }
    EXPECT_EQ(Systemfehlertext(100000), "Systemfehler Nr. 100000");
}

// Each update overwrites the last only while the line stays in one row.
TEST(Fortschrittszeile, PasstInJedeBreiteOhneUmbruch)
{
    const std::string voll = Fortschrittszeile(123456, 1000000, 2.5e6, 3725, 200);
    EXPECT_EQ(voll, "123.456 von 1.000.000 Sitzungen, 2,5 Mio. Coups/s, noch etwa 1 h 2 min");
    for (const std::size_t spalten : {80u, 60u, 40u, 25u, 12u, 2u, 1u}) {
        const std::string zeile = Fortschrittszeile(123456, 1000000, 2.5e6, 3725, spalten);
        EXPECT_LT(Zeichenzahl(zeile), spalten) << spalten << ": " << zeile;
        EXPECT_TRUE(zeile.empty() || voll.starts_with(zeile.substr(0, 7))) << zeile;
    }
    EXPECT_EQ(Fortschrittszeile(123456, 1000000, 2.5e6, 3725, 40), "123.456 von 1.000.000, noch 1 h 2 min");
}

// The speed and the time left from the sessions done and the time taken,
// as the command line and a window show them; before the first session
// only the count.
TEST(Fortschrittszeile, StandAusSitzungenUndZeit)
{
    struct Fall {
        std::uint64_t fertig;
        double sekunden;
        std::size_t spalten;
        const char* zeile;
    };
    const Fall faelle[] = {
        {1000, 10, 200, "1.000 von 10.000 Sitzungen, 0,1 Mio. Coups/s, noch etwa 2 min"},
        {100, 40, 200, "100 von 10.000 Sitzungen, 0,0 Mio. Coups/s, noch etwa 1 h 6 min"},
        {9999, 20, 200, "9.999 von 10.000 Sitzungen, 0,5 Mio. Coups/s, noch etwa 0 s"},
        {0, 3, 200, "0 von 10.000 Sitzungen"},
        {0, 3, 13, "0 von 10.000"},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(Fortschrittsstand(fall.fertig, 10000, 1000, fall.sekunden, fall.spalten), fall.zeile)
            << fall.fertig << " after " << fall.sekunden << " s";
}

}  // namespace
