#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace tarvello::rahmen {

// Files and folders as each operating system spells them, behind small
// functions: the frame's logic (replacing a file whole, the session folder,
// the read buffer, the output) stays the same everywhere.
// dateisystem_posix.cpp and dateisystem_windows.cpp each hold one side; only
// one is compiled, and another platform brings its own file beside them.
// Names are UTF-8 on both sides: Windows' own are UTF-16, and its side
// converts at the border, so that a file called "Permanenz März.txt" opens
// there as well. Failures come back as the C library's error numbers
// (ENOENT, EACCES, ENOSPC, …), which Systemfehlertext() words.

// A path from a UTF-8 name, and a path's name in UTF-8, on both sides alike
// (a plain std::string would be taken in the ANSI code page on Windows).
std::filesystem::path PfadAus(const std::string& utf8);
std::string PfadText(const std::filesystem::path& pfad);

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

// Opens the existing file `pfad` for reading, in binary mode; a folder is
// refused with EISDIR. Returns the descriptor, or -1 with the error number
// in `fehler`.
int ZumLesenOeffnen(const std::string& pfad, int& fehler);

// The size of the regular file behind `fd`; -1 for anything else (a pipe,
// a device) or when it cannot be told.
long long Dateigroesse(int fd);

// Creates `pfad` as a new file, open for writing: never an existing file,
// never through a symbolic link (EEXIST for either). The permissions are
// those of a new file, or those of the file `vorbild` when one is named.
// Returns the descriptor, or -1 with the error number in `fehler`.
int NeueDateiAnlegen(const std::string& pfad, const std::string& vorbild, int& fehler);

// Reads up to `anzahl` bytes; the count, 0 at the end, -1 with errno set
// (EINTR when a signal came first: the caller decides whether to go on).
long long Lesen(int fd, char* ziel, std::size_t anzahl);

// Writes all of `daten` to the descriptor (a file, a pipe, a terminal),
// going on where a signal or a short write stopped it: 0, or the error
// number.
int DateiSchreiben(int fd, const char* daten, std::size_t laenge);

void Schliessen(int fd);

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

// The German words for an error number of this system that the common
// cases of Systemfehlertext() leave out (a device that is not there, a
// file in use, a network folder gone, …): every number this side's calls
// can return has its words, and one it does not know is named by its
// number ("Systemfehler Nr. 200"), never in the C library's English.
std::string Fehlerworte(int fehlernummer);

}  // namespace tarvello::rahmen
