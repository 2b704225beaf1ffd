#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace tarvello::permanenzdatei {

// The directory of --permanenzen: one permanence file per session, named
// sitzung-000001.txt and so on (six digits, more where needed). Threads may
// write different sessions at the same time.
//
// A run writes only new files and leaves a set that is whole or nothing:
// it never replaces a file, never writes through a symbolic link, and
// removes a file whose writing failed. While it runs, the marker file
// UNVOLLSTAENDIG.txt lies in the folder; it goes when the run is complete
// (Abschliessen). A run that fails or is broken off removes its files, the
// marker and the folders it created; only a run that is killed outright
// leaves them, and the marker says so.
//
// With `ueberschreiben`, the session files and marker of an earlier run are
// first checked (a folder under such a name refuses the run, nothing moved)
// and then moved into a hidden folder beside them (Beiseite): they are
// removed only when the new run is complete, and moved back when it fails
// or is broken off. A run killed outright leaves them in that folder.
class Permanenzablage {
public:
    static constexpr std::string_view Markierung = "UNVOLLSTAENDIG.txt";
    // The hidden folder of the earlier run's files, "-2" and so on after it
    // when the name is taken.
    static constexpr std::string_view Beiseite = ".sitzungen-vorher";

    // Prepares the folder: creates it and its parents where missing, and
    // refuses one that holds session files or the marker, unless
    // `ueberschreiben`, which moves those aside first. Session files are the
    // names Dateiname() makes, nothing else: the user's other files stay. Then writes the
    // marker. Throws rahmen::Werkzeugfehler when any of it fails, having
    // left the folder as it was.
    Permanenzablage(std::string verzeichnis, bool ueberschreiben);
    // Unless the run was completed: removes what it wrote.
    ~Permanenzablage();
    Permanenzablage(const Permanenzablage&) = delete;
    Permanenzablage& operator=(const Permanenzablage&) = delete;

    // Writes the file of session `nummer` as a new file. Throws
    // rahmen::Werkzeugfehler when that fails, the file removed again.
    void Schreiben(std::uint64_t nummer, std::string_view text) const;

    // Every session is written: the marker goes, the files stay.
    void Abschliessen();

    static std::string Dateiname(std::uint64_t nummer);

private:
    void OrdnerAnlegen();
    void Freiraeumen(bool ueberschreiben);
    void VorherigeBeiseiteLegen(const std::vector<std::string>& namen);
    void VorherigeZurueckholen() noexcept;
    void MarkierungSchreiben();
    void Aufraeumen() noexcept;

    std::string verzeichnis_;            // ends with '/'
    std::vector<std::string> angelegt_;  // the folders this run created, outermost first
    std::string beiseite_;                     // the hidden folder, ending with '/'; empty: none
    std::vector<std::string> beiseitegelegt_;  // the earlier files in it
    bool markiert_ = false;       // this run's marker lies in the folder
    bool abgeschlossen_ = false;
    // The highest session number begun: every file of the run has a number
    // up to it.
    mutable std::atomic<std::uint64_t> hoechste_{0};
    // Numbers whose name another file had taken: not this run's to remove.
    mutable std::mutex mutex_;
    mutable std::vector<std::uint64_t> fremde_;
};

}  // namespace tarvello::permanenzdatei
