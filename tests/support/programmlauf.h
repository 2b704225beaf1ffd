#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// One run of a program, as a shell would start it: the arguments, the bytes
// on standard input, and what came back.
struct Programmlauf {
    int Status = -1;     // exit status; -1 when the program did not exit normally (a crash)
    std::string Ausgabe;  // standard output
    std::string Fehler;   // standard error

    static Programmlauf Starten(const std::string& programm, const std::vector<std::string>& argumente,
                                const std::string& eingabe = {});
};

// The lines of a text without their line ends.
std::vector<std::string> Zeilen(const std::string& text);

// A folder of its own for one test in the temporary folder, removed with
// everything in it when the test ends.
class Testordner {
public:
    Testordner();
    ~Testordner();
    Testordner(const Testordner&) = delete;
    Testordner& operator=(const Testordner&) = delete;

    const std::filesystem::path& Pfad() const { return pfad_; }
    // The path of a file in it.
    std::string operator/(const std::string& name) const { return (pfad_ / name).string(); }

private:
    std::filesystem::path pfad_;
};

// The bytes of a file; empty when it cannot be read.
std::string DateiLesen(const std::filesystem::path& pfad);

// Whether `ist` is byte for byte the recorded output in the file
// `aufnahme`; when not, the message says where they part: the first line
// that differs for a text, the first byte for a picture.
testing::AssertionResult WieAufgenommen(const std::string& ist, const std::filesystem::path& aufnahme);
