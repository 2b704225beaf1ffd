#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarvello::rahmen {

// What a command-line program takes from the operating system about itself:
// its arguments, its console and terminal, the signals that end it, its
// local time, finding and loading the chart module. prozess_posix.cpp and
// prozess_windows.cpp each hold one side; only one is compiled. Texts are
// UTF-8 on both sides (files and folders: dateisystem.h).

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

// The standard streams' descriptors.
inline constexpr int Standardeingabe = 0;
inline constexpr int Standardausgabe = 1;
inline constexpr int Standardfehler = 2;

// True when `fd` is a console or terminal that a person watches.
bool IstTerminal(int fd);

// The width of the terminal behind `fd` in columns; 0 when it is no
// terminal or does not say.
int Terminalspalten(int fd);

// Ctrl-C (SIGINT), SIGTERM, SIGHUP and SIGPIPE call `melden` with the
// signal's number from now on, in place of ending the program; a signal
// the program was started to ignore stays ignored. `melden` runs as a
// signal handler: it may only store into lock-free atomics.
void UnterbrechungenAbfangen(void (*melden)(int signal));
// Gives those signals their handling from before.
void UnterbrechungenFreigeben();
// Ends the program as the signal would have ended it (the shell shows
// 128 + its number, 130 for Ctrl-C); 0 stands for Ctrl-C.
[[noreturn]] void DurchSignalBeenden(int signal);

// The local time of `zeitpunkt`, on any thread.
std::tm Ortszeit(std::time_t zeitpunkt);

// The running program's own file; nothing when it cannot be told.
std::optional<std::filesystem::path> Programmdatei();

// The chart module's file name on this system.
extern const char* const Diagrammmodulname;

// Loads the module at `pfad` and returns the address of its entry point
// `einstieg`, nullptr when it has none. When the module does not load:
// nullptr, and why in `fehler` in the system's words (which may hold any
// byte: Zeigbar before showing them).
void* ModulEinstieg(const std::filesystem::path& pfad, const char* einstieg, std::string& fehler);

// False when this build writes charts only as PNG.
bool SvgMoeglich();

}  // namespace tarvello::rahmen
