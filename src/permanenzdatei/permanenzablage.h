#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvello::permanenzdatei {

// The directory of --permanenzen: one permanence file per session, named
// sitzung-000001.txt and so on (six digits, more where needed). Threads may
// write different sessions at the same time.
class Permanenzablage {
public:
    // Creates the directory, and its parents, where missing. Throws
    // rahmen::Werkzeugfehler when that fails.
    explicit Permanenzablage(std::string verzeichnis);

    // Writes the file of session `nummer`, replacing one that exists. Throws
    // rahmen::Werkzeugfehler when that fails.
    void Schreiben(std::uint64_t nummer, std::string_view text) const;

    static std::string Dateiname(std::uint64_t nummer);

private:
    std::string verzeichnis_;
};

}  // namespace tarvello::permanenzdatei
