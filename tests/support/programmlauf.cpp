/*
 * Runs a program as a child process and checks what it wrote against recordings. Starten passes
 * the input and collects both outputs through files in a Testordner, waits for the child and
 * copies the results into strings before the folder goes away. WieAufgenommen then compares such a
 * string with a recorded file and uses Zeilen to describe the first difference.
 */
#include "support/programmlauf.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

Programmlauf Programmlauf::Starten(const std::string& programm, const std::vector<std::string>& argumente,
                                   const std::string& eingabe)
{
    // Standard input, output and error go through files, so that neither
    // side can block on a full pipe however much the program writes.
    const Testordner ordner;
    const auto ein = ordner / "ein", aus = ordner / "aus", fehler = ordner / "fehler";
    // The temporary stream closes at the end of this statement, so the input is written out before
    // the child opens it.
    std::ofstream(ein, std::ios::binary) << eingabe;

    posix_spawn_file_actions_t umlenkung;
    posix_spawn_file_actions_init(&umlenkung);
    posix_spawn_file_actions_addopen(&umlenkung, STDIN_FILENO, ein.c_str(), O_RDONLY, 0);
    constexpr int neu = O_WRONLY | O_CREAT | O_TRUNC;
    posix_spawn_file_actions_addopen(&umlenkung, STDOUT_FILENO, aus.c_str(), neu, 0600);
    posix_spawn_file_actions_addopen(&umlenkung, STDERR_FILENO, fehler.c_str(), neu, 0600);

    // By convention argv[0] is the program itself, and the array must end in a null pointer. The
    // pointers refer to the caller's strings, which outlive the call.
    std::vector<char*> argv{const_cast<char*>(programm.c_str())};
    for (const std::string& argument : argumente) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    // PATH is not searched, so `programm` has to be a path. Failure comes back as the return
    // value.
    const int start = posix_spawn(&pid, programm.c_str(), &umlenkung, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&umlenkung);
    if (start != 0) throw std::runtime_error("Start von " + programm + " misslungen");

    int status = 0;
    ::waitpid(pid, &status, 0);
    Programmlauf lauf;
    // Exit codes run from 0 to 255, so -1 cannot be mistaken for one.
    lauf.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    lauf.Ausgabe = DateiLesen(aus);
    lauf.Fehler = DateiLesen(fehler);
    return lauf;
}

// "a\n\nb\n" gives "a", "" and "b": empty lines count, but a final line end opens no further line.
std::vector<std::string> Zeilen(const std::string& text)
{
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        const std::size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos) {
            zeilen.push_back(text.substr(anfang));
            break;
        }
        zeilen.push_back(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return zeilen;
}

Testordner::Testordner()
{
    std::string muster = (std::filesystem::temp_directory_path() / "tarvello_test_XXXXXX").string();
    // mkdtemp replaces the X's in place, so `muster` must be writable and holds the real path only
    // afterwards.
    if (!::mkdtemp(muster.data())) throw std::runtime_error("mkdtemp");
    pfad_ = muster;
}

Testordner::~Testordner()
{
    // With an error code remove_all reports failure without throwing, which would end the program
    // from a destructor.
    std::error_code fehler;
    std::filesystem::remove_all(pfad_, fehler);
}

std::string DateiLesen(const std::filesystem::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

testing::AssertionResult WieAufgenommen(const std::string& ist, const std::filesystem::path& aufnahme)
{
    // DateiLesen returns an empty string for a missing file, which empty output would match.
    if (!std::filesystem::exists(aufnahme)) return testing::AssertionFailure() << aufnahme << " is missing";
    const std::string soll = DateiLesen(aufnahme);
    if (ist == soll) return testing::AssertionSuccess();
    std::size_t byte = 0;
    while (byte < ist.size() && byte < soll.size() && ist[byte] == soll[byte]) ++byte;
    testing::AssertionResult fehler = testing::AssertionFailure();
    fehler << aufnahme.filename() << ": " << ist.size() << " bytes against " << soll.size()
           << " recorded, first difference at byte " << byte;
    // A zero byte marks the recording as binary, where lines mean nothing.
    if (soll.find('\0') != std::string::npos) return fehler;
    const auto ist_zeilen = Zeilen(ist), soll_zeilen = Zeilen(soll);
    std::size_t i = 0;
    while (i < ist_zeilen.size() && i < soll_zeilen.size() && ist_zeilen[i] == soll_zeilen[i]) ++i;
    // If only the final line end differs, both sides read "<end>" and the byte position tells the
    // difference.
    return fehler << ", in line " << i + 1 << "\n  is:     " << (i < ist_zeilen.size() ? ist_zeilen[i] : "<end>")
                  << "\n  wanted: " << (i < soll_zeilen.size() ? soll_zeilen[i] : "<end>");
}
