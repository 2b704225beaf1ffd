// The writer that replaces a file whole or not at all, as a window calls
// it (no exceptions), the German reasons of system errors, and the progress
// line fitted to a narrow terminal.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include "rahmen/dateiersatz.h"
#include "rahmen/fortschritt.h"
#include "rahmen/systemfehler.h"
#include "rahmen/utf8.h"

namespace {

namespace fs = std::filesystem;
using namespace tarvello::rahmen;

// A folder of its own, removed at the end.
class Ordner {
public:
    Ordner()
    {
        std::string muster = (fs::temp_directory_path() / "tarvello_rahmen_XXXXXX").string();
        if (!::mkdtemp(muster.data())) throw std::runtime_error("mkdtemp");
        pfad_ = muster;
    }
    ~Ordner() { fs::remove_all(pfad_); }
    std::string operator/(const std::string& name) const { return (pfad_ / name).string(); }
    const fs::path& Pfad() const { return pfad_; }

private:
    fs::path pfad_;
};

std::string Lesen(const std::string& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

TEST(DateiErsetzen, ErsetztGanzUndBehaeltDieRechteDerAlten)
{
    const Ordner ordner;
    const std::string ziel = ordner / "export.csv";
    EXPECT_EQ(DateiErsetzenMitGrund(ziel, "neu\n"), std::nullopt);
    EXPECT_EQ(Lesen(ziel), "neu\n");
    fs::permissions(ziel, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(DateiErsetzenMitGrund(ziel, std::string(100000, 'x')), std::nullopt);
    EXPECT_EQ(Lesen(ziel).size(), 100000u);
    EXPECT_EQ(fs::status(ziel).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner.Pfad()), fs::directory_iterator()), 1)
        << "no temporary file left";
}

TEST(DateiErsetzen, GrundAufDeutschUndDasAlteBleibt)
{
    const Ordner ordner;
    fs::create_directory(ordner / "ordner.csv");
    std::ofstream(ordner / "alt.csv") << "alt\n";
    fs::create_symlink("alt.csv", ordner / "link.csv");
    struct Fall {
        std::string ziel, grund;
    };
    for (const Fall& fall : {Fall{ordner / "ordner.csv", "ist ein Verzeichnis"},
                             Fall{ordner / "link.csv", "ist ein symbolischer Link"},
                             Fall{ordner / "fehlt/x.csv", "das Verzeichnis gibt es nicht"},
                             Fall{ordner / "alt.csv/x.csv", "ein Teil des Pfads ist kein Verzeichnis"},
                             Fall{ordner / (std::string(300, 'n') + ".csv"), "Name zu lang"}}) {
        EXPECT_EQ(DateiErsetzenMitGrund(fall.ziel, "neu\n"), fall.grund) << fall.ziel;
        EXPECT_EQ(Lesen(ordner / "alt.csv"), "alt\n");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner.Pfad()), fs::directory_iterator()), 3);
}

TEST(Systemfehler, HaeufigeGruendeAufDeutsch)
{
    EXPECT_EQ(Systemfehlertext(ENOSPC), "kein Platz mehr auf dem Datenträger");
    EXPECT_EQ(Systemfehlertext(EROFS), "schreibgeschütztes Dateisystem");
    EXPECT_EQ(Schreibfehlertext(EACCES), "keine Schreibberechtigung");
    EXPECT_EQ(Schreibfehlertext(ENOENT), "das Verzeichnis gibt es nicht");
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

}  // namespace
