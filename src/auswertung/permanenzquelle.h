#pragma once

#include <QString>
#include <memory>
#include <stdexcept>
#include <string>

#include "permanenzdatei/permanenzformat.h"

namespace tarvello::auswertung {

// A file that cannot become a permanence: what() is the German message the
// window shows, naming the file.
class Ladefehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A permanence file read into memory, with the format the library detects
// in it. The text is shared with the runs that play it, on other threads.
struct Permanenzquelle {
    QString Pfad;
    QString Name;  // the file's name, as titles and messages show it
    std::shared_ptr<const std::string> Text;
    permanenzdatei::Permanenzformat Erkannt = permanenzdatei::Permanenzformat::Getippt;

    // Throws Ladefehler for a folder, a missing, unreadable or empty file,
    // and for text that is not UTF-8 (with the line where it stops).
    static Permanenzquelle Laden(const QString& pfad);
    // A permanence made in memory (a simulated session), under `name`.
    static Permanenzquelle AusText(const QString& name, std::string text);
};

}  // namespace tarvello::auswertung
