#pragma once

#include <span>
#include <string>

namespace tarvello::replay {

// The command line: tarvello-replay [--json] [FILE].
struct Aufruf {
    bool Json = false;        // JSON Lines instead of the table
    bool Hilfe = false;       // --help: show the help and do nothing else
    std::string Datei = "-";  // "-" is standard input

    // Reads the arguments after the program's name. Throws Werkzeugfehler
    // for an unknown option or a second file. After "--" every argument is
    // a file name, also one that begins with "-".
    static Aufruf Lesen(std::span<const char* const> argumente);
};

}  // namespace tarvello::replay
