#pragma once

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace tarvello::rahmen {

// What a command-line program takes from the operating system besides the
// calls that replace files (betriebssystem.h): its arguments, its console,
// reading a file by its name, finding and loading the chart module.
// plattform_posix.cpp and plattform_windows.cpp each hold one side; only
// one is compiled. Names and texts are UTF-8 on both sides: Windows' own
// are UTF-16, and its side converts at the border, so that a file called
// "Permanenz März.txt" opens there as well.

// Lives for the whole of main(). On Windows it takes the arguments from the
// Unicode command line rather than from the code page's argv, switches the
// console to UTF-8 for as long as the program runs, and puts the standard
// streams into binary mode, so that a line ends with "\n" as on Linux. On
// POSIX it only hands argv over.
class Programmstart {
public:
    Programmstart(int argc, char* argv[]);
    ~Programmstart();
    Programmstart(const Programmstart&) = delete;
    Programmstart& operator=(const Programmstart&) = delete;

    // The arguments behind the program's name.
    std::span<const char* const> Argumente() const { return zeiger_; }

private:
    std::vector<std::string> texte_;
    std::vector<const char*> zeiger_;
};

// Gives the console back the code pages it had before the program started;
// for a program that ends by a signal, without its destructors.
void KonsoleZuruecksetzen();

// A path from a UTF-8 name, and a path's name in UTF-8, on both sides alike
// (a plain std::string would be taken in the ANSI code page on Windows).
std::filesystem::path PfadAus(const std::string& utf8);
std::string PfadText(const std::filesystem::path& pfad);

// True when `fd` is a console or terminal that a person watches.
bool IstTerminal(int fd);

// Opens the existing file `pfad` for reading, in binary mode; a folder is
// refused with EISDIR. Returns the descriptor, or -1 with the error number
// in `fehler`.
int ZumLesenOeffnen(const std::string& pfad, int& fehler);

// Reads up to `anzahl` bytes; the count, 0 at the end, -1 with errno set.
long long Lesen(int fd, char* ziel, std::size_t anzahl);

// Writes up to `anzahl` bytes; the count, or -1 with errno set.
long long Schreiben(int fd, const char* daten, std::size_t anzahl);

void Schliessen(int fd);

// The standard streams' descriptors.
inline constexpr int Standardeingabe = 0;
inline constexpr int Standardausgabe = 1;
inline constexpr int Standardfehler = 2;

// The local time of `zeitpunkt`, on any thread.
std::tm Ortszeit(std::time_t zeitpunkt);

// The running program's own file; throws Werkzeugfehler when it cannot be
// told.
std::filesystem::path Programmdatei();

// The chart module's file name on this system.
extern const char* const Diagrammmodulname;

// Loads the module at `pfad` and returns the address of its entry point
// `einstieg`. Throws Werkzeugfehler when the module does not load; returns
// nullptr when it has no such entry point.
void* ModulEinstieg(const std::filesystem::path& pfad, const char* einstieg);

// False when this build writes charts only as PNG.
bool SvgMoeglich();

}  // namespace tarvello::rahmen
