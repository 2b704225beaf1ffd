#pragma once

// The recorded runs of tarvello-replay: the permanence, the options and the
// recorded output. The native program (aufnahme_test.cpp) and its
// WebAssembly entry for Node.js (tests/web) are checked on this one table.

#include <ostream>
#include <string>
#include <vector>

namespace wiedergabe {

struct Aufnahme {
    const char* Permanenz;
    std::vector<std::string> Optionen;
    const char* Ergebnis;
    int ZahlenlistenZeilen = 0;  // rejected lines with several numbers ("3,5"): the hint on standard error
};

// What tarvello-replay writes on standard error for them.
inline std::string Hinweis(int zeilen)
{
    if (zeilen == 0) return "";
    return "tarvello-replay: Hinweis: " + std::to_string(zeilen) +
           (zeilen == 1 ? " Zeile mit mehreren Zahlen wurde" : " Zeilen mit mehreren Zahlen wurden") +
           " als Eingabe abgelehnt; für eine Zahlenliste: --zahlen\n";
}

// The case as CTest's list shows it: the options and the recorded file.
inline void PrintTo(const Aufnahme& aufnahme, std::ostream* aus)
{
    for (const std::string& option : aufnahme.Optionen) *aus << option << ' ';
    *aus << aufnahme.Ergebnis;
}

// The case's name in CTest: the recorded file's, "." as "_".
inline std::string Fallname(const Aufnahme& aufnahme)
{
    std::string name = aufnahme.Ergebnis;
    for (char& c : name)
        if (c == '.') c = '_';
    return name;
}

inline const std::vector<Aufnahme> Aufnahmen = {
    Aufnahme{"gemischt.txt", {}, "gemischt.tabelle", 4},
    Aufnahme{"gemischt.txt", {"--json"}, "gemischt.jsonl", 4},
    Aufnahme{"favoriten.txt", {}, "favoriten.tabelle", 1},
    Aufnahme{"favoriten.txt", {"--json"}, "favoriten.jsonl", 1},
    Aufnahme{"grenzen.txt", {}, "grenzen.tabelle", 2},
    Aufnahme{"grenzen.txt", {"--json"}, "grenzen.jsonl", 2},
    Aufnahme{"liste.txt", {"--zahlen", "--statistik"}, "liste.statistik"},
    Aufnahme{"liste.txt", {"--zahlen", "--statistik", "--json"}, "liste.statistik.jsonl"},
};

}  // namespace wiedergabe
