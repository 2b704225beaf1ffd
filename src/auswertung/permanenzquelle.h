#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/spielauswahl.h"
#include "permanenzdatei/permanenzformat.h"

namespace tarvello::auswertung {

// A file that cannot become a permanence: what() is the German message the
// window shows, naming the file.
class Ladefehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The start balance, the games and the maximum loss a permanence is played
// with.
struct Spielvorgaben {
    std::optional<std::string> Anfangssaldo;  // the start-balance dialog's text; none: the dialog is not used
    Spielauswahl Spiele;
    std::optional<std::string> MaxVerlust;    // the max-loss dialog's text, after the start balance; none: not used
};

// A permanence file read into memory, with the format the library detects
// in it. The text is shared with the runs that play it, on other threads.
struct Permanenzquelle {
    QString Pfad;
    QString Name;  // the file's name, as titles and messages show it
    std::shared_ptr<const std::string> Text;
    permanenzdatei::Permanenzformat Erkannt = permanenzdatei::Permanenzformat::Getippt;
    // A permanence that brings its own settings (a simulated
    // session, to end where the simulation said): the form's are not used.
    std::optional<Spielvorgaben> Vorgaben;

    // Throws Ladefehler for a folder, a missing, unreadable or empty file,
    // and for text that is not UTF-8 (with the line where it stops).
    static Permanenzquelle Laden(const QString& pfad);
    // A permanence made in memory (a simulated session), under `name`.
    static Permanenzquelle AusText(const QString& name, std::string text);
};

}  // namespace tarvello::auswertung
