// The session files of --permanenzen under faults: a run writes only new
// files, never through a link, and leaves a whole set or none; a folder
// that already holds session files is refused unless --ueberschreiben
// says to clear it first.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "support/programmlauf.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> KleinerLauf = {"--seed", "9", "--sitzungen", "5", "--coups", "300"};

Programmlauf Sim(std::vector<std::string> argumente)
{
    return Programmlauf::Starten(TARVELLO_SIM, argumente);
}

std::vector<std::string> Mit(std::vector<std::string> argumente, const std::vector<std::string>& dazu)
{
    argumente.insert(argumente.end(), dazu.begin(), dazu.end());
    return argumente;
}

std::set<std::string> Namen(const fs::path& ordner)
{
    std::set<std::string> namen;
    for (const auto& eintrag : fs::directory_iterator(ordner)) namen.insert(eintrag.path().filename().string());
    return namen;
}

void Schreiben(const fs::path& datei, const std::string& text)
{
    std::ofstream(datei, std::ios::binary) << text;
}

void ErwarteEineZeile(const Programmlauf& lauf, const std::string& enthaelt)
{
    EXPECT_EQ(lauf.Status, 2);
    EXPECT_EQ(lauf.Ausgabe, "");
    EXPECT_TRUE(lauf.Fehler.starts_with("tarvello-sim: ")) << lauf.Fehler;
    EXPECT_EQ(lauf.Fehler.find('\n'), lauf.Fehler.size() - 1) << lauf.Fehler;
    EXPECT_NE(lauf.Fehler.find(enthaelt), std::string::npos) << lauf.Fehler;
}

TEST(SimPermanenzordner, VorhandeneSitzungsdateienOderMarkierungWerdenAbgelehnt)
{
    for (const std::string vorhanden : {"sitzung-000002.txt", "sitzung-1234567.txt", "UNVOLLSTAENDIG.txt"}) {
        const Testordner ordner;
        Schreiben(ordner.Pfad() / vorhanden, "meine eigene Datei\n");
        const Programmlauf lauf = Sim(Mit(KleinerLauf, {"--permanenzen", ordner.Pfad().string()}));
        ErwarteEineZeile(lauf, "--ueberschreiben entfernt sie vorher");
        EXPECT_EQ(Namen(ordner.Pfad()), std::set<std::string>{vorhanden}) << "nothing written";
        EXPECT_EQ(DateiLesen(ordner.Pfad() / vorhanden), "meine eigene Datei\n");
    }
}

// --ueberschreiben clears the old set, and a link among it is removed as a
// link: the file it points to, outside the folder, keeps its bytes.
TEST(SimPermanenzordner, UeberschreibenEntferntDieAltenNieDurchEinenLink)
{
    const Testordner ordner;
    const fs::path ziel = ordner.Pfad() / "p";
    fs::create_directory(ziel);
    Schreiben(ordner.Pfad() / "draussen.txt", "nicht anfassen\n");
    fs::create_symlink(ordner.Pfad() / "draussen.txt", ziel / "sitzung-000001.txt");
    for (const char* name : {"sitzung-000004.txt", "sitzung-000009.txt", "sitzung-1234567.txt", "UNVOLLSTAENDIG.txt"})
        Schreiben(ziel / name, "alt\n");
    Schreiben(ziel / "notizen.txt", "bleibt\n");

    const Programmlauf lauf = Sim(Mit(KleinerLauf, {"--permanenzen", ziel.string(), "--ueberschreiben"}));
    ASSERT_EQ(lauf.Status, 0) << lauf.Fehler;
    EXPECT_EQ(Namen(ziel), (std::set<std::string>{"notizen.txt", "sitzung-000001.txt", "sitzung-000002.txt",
                                                  "sitzung-000003.txt", "sitzung-000004.txt",
                                                  "sitzung-000005.txt"}));
    EXPECT_FALSE(fs::is_symlink(ziel / "sitzung-000001.txt"));
    EXPECT_EQ(DateiLesen(ordner.Pfad() / "draussen.txt"), "nicht anfassen\n");
    EXPECT_EQ(Zeilen(DateiLesen(ziel / "sitzung-000004.txt")).size(), 300u);
}

// Names like the run's that the program never writes are the user's: they
// neither stop a run nor go with --ueberschreiben.
TEST(SimPermanenzordner, AehnlicheNamenGehoerenDemNutzer)
{
    const std::set<std::string> eigene = {"sitzung-notizen.txt", "sitzung-1.txt", "sitzung-0000001.txt",
                                          "sitzung-000000.txt", "sitzung-.txt", "sitzung-000001.txt.bak"};
    for (const bool ueberschreiben : {false, true}) {
        const Testordner ordner;
        for (const std::string& name : eigene) Schreiben(ordner.Pfad() / name, "meine eigene Datei\n");
        std::vector<std::string> argumente = Mit(KleinerLauf, {"--permanenzen", ordner.Pfad().string()});
        if (ueberschreiben) argumente.push_back("--ueberschreiben");
        const Programmlauf lauf = Sim(argumente);
        ASSERT_EQ(lauf.Status, 0) << lauf.Fehler;
        std::set<std::string> erwartet = eigene;
        for (const char* neu : {"sitzung-000001.txt", "sitzung-000002.txt", "sitzung-000003.txt",
                                "sitzung-000004.txt", "sitzung-000005.txt"})
            erwartet.insert(neu);
        EXPECT_EQ(Namen(ordner.Pfad()), erwartet) << "--ueberschreiben " << ueberschreiben;
        for (const std::string& name : eigene) EXPECT_EQ(DateiLesen(ordner.Pfad() / name), "meine eigene Datei\n");
    }
}

// The set of an earlier run that --ueberschreiben is to replace, with its
// marker, and a file of the user's beside it.
const std::vector<std::pair<std::string, std::string>> AlterLauf = {
    {"sitzung-000001.txt", "alt 1\n"}, {"sitzung-000003.txt", "alt 3\n"},
    {"sitzung-000007.txt", "alt 7\n"}, {"UNVOLLSTAENDIG.txt", "alte Markierung\n"}, {"notizen.txt", "bleibt\n"}};

void AltenLaufAnlegen(const fs::path& ziel)
{
    for (const auto& [name, text] : AlterLauf) Schreiben(ziel / name, text);
}

// Every file of the earlier run in its place with its bytes, and nothing
// else: neither a new file nor the hidden folder they waited in.
void ErwarteAltenLauf(const fs::path& ziel)
{
    std::set<std::string> namen;
    for (const auto& [name, text] : AlterLauf) {
        namen.insert(name);
        EXPECT_EQ(DateiLesen(ziel / name), text) << name;
    }
    EXPECT_EQ(Namen(ziel), namen);
}

// --ueberschreiben checks every entry in the way before it touches one: a
// folder under a session file's name refuses the run, and the earlier files
// all stay.
TEST(SimPermanenzordner, UeberschreibenPrueftJedenEintragVorher)
{
    const Testordner ordner;
    AltenLaufAnlegen(ordner.Pfad());
    fs::create_directory(ordner.Pfad() / "sitzung-000002.txt");
    Schreiben(ordner.Pfad() / "sitzung-000002.txt" / "darin.txt", "auch\n");
    const Programmlauf lauf = Sim(Mit(KleinerLauf, {"--permanenzen", ordner.Pfad().string(), "--ueberschreiben"}));
    ErwarteEineZeile(lauf, "sitzung-000002.txt' ist ein Verzeichnis, keine Sitzungsdatei; nichts wurde entfernt");
    fs::remove_all(ordner.Pfad() / "sitzung-000002.txt");
    ErwarteAltenLauf(ordner.Pfad());
}

// A write that fails midway (a file size limit stands in for a full disk):
// exit 2, one line, and the files of the run are gone, with the folders it
// created; an earlier run's files that it was to replace are back.
TEST(SimPermanenzordner, FehlerRaeumtDenLaufAuf)
{
    for (const bool alterLauf : {false, true}) {
        const Testordner ordner;
        const fs::path ziel = alterLauf ? ordner.Pfad() : ordner.Pfad() / "neu" / "tief";
        if (alterLauf) AltenLaufAnlegen(ziel);
        std::vector<std::string> argumente = {"-c", "trap '' XFSZ; ulimit -f 2; exec \"$@\"", "sh", TARVELLO_SIM};
        argumente = Mit(argumente, {"--seed", "9", "--sitzungen", "50", "--coups", "2000", "--threads", "2",
                                    "--permanenzen", ziel.string()});
        if (alterLauf) argumente.push_back("--ueberschreiben");
        const Programmlauf lauf = Programmlauf::Starten("/bin/sh", argumente);
        ErwarteEineZeile(lauf, "kann nicht geschrieben werden: Datei zu groß");
        if (alterLauf)
            ErwarteAltenLauf(ziel);
        else
            EXPECT_TRUE(Namen(ordner.Pfad()).empty()) << "the folders the run created are gone";
    }
}

// Ctrl-C: the run stops, removes what it wrote, puts back an earlier run's
// files it was to replace, and ends by SIGINT, as the shell expects (130).
TEST(SimPermanenzordner, StrgCRaeumtAufUndEndetDurchSigint)
{
    for (const bool alterLauf : {false, true}) {
        const Testordner ordner;
        const fs::path ziel = ordner.Pfad() / "p";
        fs::create_directory(ziel);
        if (alterLauf)
            AltenLaufAnlegen(ziel);
        else
            Schreiben(ziel / "notizen.txt", "bleibt\n");

        std::vector<std::string> argumente = {TARVELLO_SIM,     "--seed",    "9", "--sitzungen", "100000000",
                                              "--coups",        "1000",      "--threads", "2", "--permanenzen",
                                              ziel.string()};
        if (alterLauf) argumente.push_back("--ueberschreiben");
        std::vector<char*> argv;
        for (const std::string& argument : argumente) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t umlenkung;
        posix_spawn_file_actions_init(&umlenkung);
        posix_spawn_file_actions_addopen(&umlenkung, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        // SIGINT as a terminal delivers it, even when this test was started
        // with it ignored.
        posix_spawnattr_t attribute;
        posix_spawnattr_init(&attribute);
        sigset_t standard;
        sigemptyset(&standard);
        sigaddset(&standard, SIGINT);
        posix_spawnattr_setsigdefault(&attribute, &standard);
        posix_spawnattr_setflags(&attribute, POSIX_SPAWN_SETSIGDEF);
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, TARVELLO_SIM, &umlenkung, &attribute, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&umlenkung);
        posix_spawnattr_destroy(&attribute);

        // Once some sessions are written, as a user would press it.
        for (int warten = 0; warten < 600 && !fs::exists(ziel / "sitzung-000010.txt"); ++warten)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_TRUE(fs::exists(ziel / "sitzung-000010.txt"));
        EXPECT_TRUE(fs::exists(ziel / "UNVOLLSTAENDIG.txt")) << "the marker lies there while the run goes on";
        if (alterLauf) {
            EXPECT_NE(DateiLesen(ziel / "sitzung-000001.txt"), "alt 1\n") << "the new run's file";
        }
        ::kill(pid, SIGINT);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), SIGINT);
        if (alterLauf)
            ErwarteAltenLauf(ziel);
        else
            EXPECT_EQ(Namen(ziel), std::set<std::string>{"notizen.txt"});
    }
}

}  // namespace
