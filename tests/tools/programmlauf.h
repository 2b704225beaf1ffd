#pragma once

#include <string>
#include <vector>

// One run of the replay program, as a shell would start it: the arguments,
// the bytes on standard input, and what came back.
struct Programmlauf {
    int Status = -1;     // exit status; -1 when the program did not exit normally (a crash)
    std::string Ausgabe;  // standard output
    std::string Fehler;   // standard error

    static Programmlauf Starten(const std::vector<std::string>& argumente, const std::string& eingabe = {});
    // The same with another copy of the program.
    static Programmlauf StartenVon(const std::string& programm, const std::vector<std::string>& argumente,
                                   const std::string& eingabe = {});
};

// The lines of a text without their line ends.
std::vector<std::string> Zeilen(const std::string& text);
