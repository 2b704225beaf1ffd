// Faults at the chart's file, for both programs: whatever goes wrong, an
// old file keeps its bytes, nothing half-written is left beside it, one
// German line says why, and the exit status is 2. A fault that can be seen
// before the run stops it before anything is played; one that only shows
// while writing (a full disk) comes after the table or the report, which
// are still printed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "support/programmlauf.h"

namespace {

namespace fs = std::filesystem;

const std::string AlterInhalt = "die Bytes des alten Bildes\n";

// How the program is started for the fault.
enum class Startart {
    Direkt,
    OhneRechte,    // as an ordinary user, so that permissions count even for root
    Dateigrenze,   // with a file size limit of a few KiB: a write fails midway
    VollerTmpfs,   // the folder a 64 KiB tmpfs of its own, in a private mount namespace, 12 KiB free
};

struct Ausgabefehler {
    const char* Name;
    const char* Ziel;  // the chart's file, relative to the test's folder
    void (*Vorbereiten)(const fs::path& ordner);
    Startart Start;
    const char* Grund;   // the reason the line gives
    bool VorDemLauf;     // found before anything is played
};

void PrintTo(const Ausgabefehler& fall, std::ostream* aus)
{
    *aus << fall.Name;
}

void AlteDatei(const fs::path& ordner)
{
    std::ofstream(ordner / "alt.png", std::ios::binary) << AlterInhalt;
}

// Every entry of the folder, and of the folders in it, with its kind.
std::set<std::string> Bestand(const fs::path& ordner)
{
    std::set<std::string> namen;
    for (const auto& eintrag : fs::recursive_directory_iterator(ordner))
        namen.insert(fs::relative(eintrag.path(), ordner).string() + (eintrag.is_symlink() ? "@" : ""));
    return namen;
}

struct Programm {
    const char* Name;
    std::string Pfad;
    std::vector<std::string> Argumente;  // before --diagramm
    std::string Eingabe;
};

std::vector<Programm> Programme()
{
    return {{"tarvello-replay", TARVELLO_REPLAY, {"--zahlen"}, "1,2,3,4,5,6,7,8,9,10\n"},
            {"tarvello-sim", TARVELLO_SIM, {"--seed", "3", "--sitzungen", "20", "--coups", "200"}, ""}};
}

// The command for a start of that kind; the program's own arguments follow.
std::vector<std::string> Vorspann(Startart start, const fs::path& ordner)
{
    switch (start) {
    case Startart::Direkt: return {};
    case Startart::OhneRechte: return {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    case Startart::Dateigrenze:
        // Without SIGXFSZ ignored the limit would end the program outright.
        return {"/bin/sh", "-c", "trap '' XFSZ; ulimit -f 16; exec \"$@\"", "sh"};
    case Startart::VollerTmpfs:
        // The state of the full folder is copied out before the namespace
        // and its mount go away.
        return {"/usr/bin/unshare", "-m", "/bin/sh", "-c",
                "o=$1; mount -t tmpfs -o size=64k tmpfs \"$o/voll\" || exit 99; printf '%s' \"$2\" > \"$o/voll/alt.png\"; "
                "head -c 49152 /dev/zero > \"$o/voll/fueller\"; "
                "shift 2; \"$@\"; s=$?; cp -a \"$o/voll\" \"$o/danach\"; exit $s",
                "sh", ordner.string(), AlterInhalt};
    }
    return {};
}

class Diagrammausgabe : public ::testing::TestWithParam<Ausgabefehler> {};

TEST_P(Diagrammausgabe, LaesstDasAlteGanzUndSagtWarum)
{
    const Ausgabefehler& fall = GetParam();
    if (fall.Start == Startart::VollerTmpfs && ::geteuid() != 0) GTEST_SKIP() << "a tmpfs needs root";
    for (const Programm& programm : Programme()) {
        SCOPED_TRACE(programm.Name);
        const Testordner ordner;
        fs::permissions(ordner.Pfad(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                           fs::perms::others_read | fs::perms::others_exec);
        fall.Vorbereiten(ordner.Pfad());
        const std::set<std::string> vorher = Bestand(ordner.Pfad());
        const fs::path ziel = ordner.Pfad() / fall.Ziel;

        Startart start = fall.Start;
        // Without root, the folder's permissions already hold.
        if (start == Startart::OhneRechte && ::geteuid() != 0) start = Startart::Direkt;
        std::vector<std::string> argumente = Vorspann(start, ordner.Pfad());
        argumente.push_back(programm.Pfad);
        argumente.insert(argumente.end(), programm.Argumente.begin(), programm.Argumente.end());
        argumente.insert(argumente.end(), {"--diagramm", ziel.string()});
        const std::string befehl = argumente.front();
        argumente.erase(argumente.begin());
        const Programmlauf lauf = Programmlauf::Starten(befehl, argumente, programm.Eingabe);
        if (lauf.Status == 99) GTEST_SKIP() << "no tmpfs in a private mount namespace here";

        EXPECT_EQ(lauf.Status, 2);
        EXPECT_EQ(lauf.Fehler, std::string(programm.Name) + ": Datei '" + ziel.string() +
                                   "' kann nicht geschrieben werden: " + fall.Grund + "\n");
        EXPECT_EQ(lauf.Ausgabe.empty(), fall.VorDemLauf) << lauf.Ausgabe;
        if (start == Startart::VollerTmpfs) {
            EXPECT_TRUE(DateiLesen(ordner.Pfad() / "danach" / "alt.png") == AlterInhalt) << "the old file changed";
            EXPECT_EQ(Bestand(ordner.Pfad() / "danach"), (std::set<std::string>{"alt.png", "fueller"}));
            continue;
        }
        EXPECT_EQ(Bestand(ordner.Pfad()), vorher) << "nothing new, nothing gone";
        for (const fs::path& alt : {ordner.Pfad() / "alt.png", ordner.Pfad() / "gesperrt" / "alt.png"}) {
            if (fs::exists(alt)) {
                EXPECT_TRUE(DateiLesen(alt) == AlterInhalt) << alt << " changed";
            }
        }
        // Removable again by the folder's end.
        if (fs::exists(ordner.Pfad() / "gesperrt"))
            fs::permissions(ordner.Pfad() / "gesperrt", fs::perms::owner_write, fs::perm_options::add);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fehler, Diagrammausgabe,
    ::testing::Values(
        Ausgabefehler{"VollerDatentraeger", "voll/alt.png",
                      [](const fs::path& o) { fs::create_directory(o / "voll"); }, Startart::VollerTmpfs,
                      "kein Platz mehr auf dem Datenträger", false},
        Ausgabefehler{"Dateigrenze", "alt.png", AlteDatei, Startart::Dateigrenze, "Datei zu groß", false},
        Ausgabefehler{"OrdnerFehlt", "fehlt/neu.svg", AlteDatei, Startart::Direkt, "das Verzeichnis gibt es nicht",
                      true},
        Ausgabefehler{"OrdnerGesperrt", "gesperrt/alt.png",
                      [](const fs::path& o) {
                          fs::create_directory(o / "gesperrt");
                          AlteDatei(o / "gesperrt");
                          fs::permissions(o / "gesperrt", fs::perms::owner_read | fs::perms::owner_exec |
                                                              fs::perms::others_read | fs::perms::others_exec);
                      },
                      Startart::OhneRechte, "keine Schreibberechtigung", true},
        Ausgabefehler{"Verzeichnis", "x.png", [](const fs::path& o) { fs::create_directory(o / "x.png"); },
                      Startart::Direkt, "ist ein Verzeichnis", true},
        Ausgabefehler{"Link", "link.svg",
                      [](const fs::path& o) {
                          AlteDatei(o);
                          fs::create_symlink("alt.png", o / "link.svg");
                      },
                      Startart::Direkt, "ist ein symbolischer Link", true},
        Ausgabefehler{"Fifo", "fifo.png",
                      [](const fs::path& o) { ASSERT_EQ(::mkfifo((o / "fifo.png").c_str(), 0644), 0); },
                      Startart::Direkt, "ist keine gewöhnliche Datei", true}),
    [](const ::testing::TestParamInfo<Ausgabefehler>& fall) { return std::string(fall.param.Name); });

}  // namespace
