#pragma once

#include <string>

namespace tarvello::rahmen {

// The few calls about files, signals and the terminal that each operating
// system spells its own way, behind small functions: the frame's logic
// (replacing a file whole, the session folder, Ctrl-C, the progress line)
// stays the same everywhere, and another platform brings its own file
// beside betriebssystem_posix.cpp. Failures come back as the C library's
// error numbers (ENOENT, EACCES, ENOSPC, …), which Systemfehlertext() words.

// What lies at a path, a symbolic link not followed.
enum class Eintragsart { Keiner, Datei, Verzeichnis, Link, Anderes };

// What lies at `pfad`; Keiner with `fehler` 0 when nothing does, Keiner with
// the error number when it cannot be told (a folder on the way is missing,
// the name is too long, …).
Eintragsart EintragsartVon(const std::string& pfad, int& fehler);

// 0 when this process may create files in the folder `ordner`, else why
// not (ENOENT, ENOTDIR, EACCES, EROFS, …).
int OrdnerBeschreibbar(const std::string& ordner);

// 0 when this process may write the existing file `pfad`, else why not.
int DateiBeschreibbar(const std::string& pfad);

// Creates `pfad` as a new file, open for writing: never an existing file,
// never through a symbolic link (EEXIST for either). The permissions are
// those of a new file, or those of the file `vorbild` when one is named.
// Returns the descriptor, or -1 with the error number in `fehler`.
int NeueDateiAnlegen(const std::string& pfad, const std::string& vorbild, int& fehler);

// Writes all of `daten` (0 or the error number).
int DateiSchreiben(int fd, const char* daten, std::size_t laenge);

// Hands the file's bytes to the disk and closes it; 0 or the error number
// of the first step that failed (the descriptor is closed either way).
// `sichern` false skips the first step, for files whose set a marker
// vouches for.
int DateiAbschliessen(int fd, bool sichern);

// Replaces `ziel` by `quelle` in one step (both in the same folder): the
// name shows the old file or the new, never a mixture.
int DateiUmbenennen(const std::string& quelle, const std::string& ziel);

// Removes the file or link `pfad` (never what a link points to).
int DateiEntfernen(const std::string& pfad);

// Makes the folder's new entries permanent; failures do not matter.
void OrdnerSichern(const std::string& ordner);

int OrdnerAnlegen(const std::string& pfad);
int OrdnerEntfernen(const std::string& pfad);

// Ctrl-C (SIGINT), SIGTERM, SIGHUP and SIGPIPE call `melden` with the
// signal's number from now on, in place of ending the program; a signal
// the program was started to ignore stays ignored. `melden` runs as a
// signal handler: it may only store into lock-free atomics.
void UnterbrechungenAbfangen(void (*melden)(int signal));
// Gives those signals their handling from before.
void UnterbrechungenFreigeben();
// Ends the program as the signal would have ended it (the shell shows
// 128 + its number, 130 for Ctrl-C).
[[noreturn]] void DurchSignalBeenden(int signal);

// The width of the terminal behind `fd` in columns; 0 when it is no
// terminal or does not say.
int Terminalspalten(int fd);

}  // namespace tarvello::rahmen
