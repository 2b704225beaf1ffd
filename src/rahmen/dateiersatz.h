#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvello::rahmen {

// Writing a file the user named (a chart, an export) so that nothing is
// lost: the file is replaced whole or not at all.
//
// A target that exists and is not a regular file (a symbolic link, a
// folder, a device, a FIFO) is refused, and so is one this process may not
// write. The bytes go into a new file beside the target, are handed to the
// disk and closed, every step checked, and only then is the new file
// renamed over the target. When any step fails, or Ctrl-C came meanwhile
// (Unterbrechung), the new file is removed and an old one keeps its bytes.

// Why `pfad` cannot be written, in German ("das Verzeichnis gibt es nicht",
// "ist ein Verzeichnis", "keine Schreibberechtigung", …); nothing when it
// can, as far as can be told before writing. For a check before a long
// run, so that its result is not lost at the end.
std::optional<std::string> Schreibhindernis(const std::string& pfad);

// Schreibhindernis() as a failure: throws Schreibfehler.
void ZielPruefen(const std::string& pfad);

// Writes `inhalt` to `pfad` as described above. Throws Schreibfehler with
// the reason, or Abgebrochen after Ctrl-C.
void DateiErsetzen(const std::string& pfad, std::string_view inhalt);

// The same piece by piece, for content too large to hold in memory (a log
// of some hundred megabytes): the target is checked and the new file made
// beside it when the object is made, Schreiben() adds to the new file, and
// Abschliessen() hands it to the disk and renames it over the target.
// Destroyed before that (a failure on the way, a cancelled run), it removes
// the new file, and an old target keeps its bytes. Each step throws
// Schreibfehler with the reason; Abschliessen() throws Abgebrochen after
// Ctrl-C.
class Dateiersatz {
public:
    explicit Dateiersatz(const std::string& pfad);
    ~Dateiersatz();
    Dateiersatz(const Dateiersatz&) = delete;
    Dateiersatz& operator=(const Dateiersatz&) = delete;

    void Schreiben(std::string_view teil);
    void Abschliessen();

private:
    std::string ziel_;
    std::string pfad_;  // the new file beside it
    int fd_ = -1;
    bool umbenannt_ = false;
};

// The same for a caller that wants no exceptions (a window's export):
// nothing when the file was written, else the reason in German without the
// file's name ("kein Platz mehr auf dem Datenträger", "ist ein
// Verzeichnis", …).
std::optional<std::string> DateiErsetzenMitGrund(const std::string& pfad, std::string_view inhalt) noexcept;

}  // namespace tarvello::rahmen
