#pragma once

#include <string>
#include <vector>

#include "bericht/posten.h"
#include "bericht/textsatz.h"

namespace tarvello::bericht {

// A report as CSV, as German spreadsheets read it: fields separated by
// semicolons, quoted where they hold one, a quote or a line end; the blocks
// of the report one after the other, an empty line between them, in the
// words and figures of the text report. A cell holds its text alone, no
// blanks to align it and no mark: a column whose figures are tested has a
// column of its own after it for the mark.
class Csvtext {
public:
    void Zeile(const std::vector<std::string>& felder);
    void Leerzeile() { text_ += '\n'; }
    // A block of report lines under `titel`: label, figure, remark.
    void Posten(const std::string& titel, const std::vector<bericht::Posten>& posten);
    // Label and figure a line, as a report's head: "Seed;13".
    void Kopf(const std::vector<bericht::Posten>& posten);
    // Paragraphs of a report's text, one field a line, unbroken.
    void Absaetze(const std::vector<std::string>& absaetze);
    // A table under `titel`: its headings, then a row each; after each
    // column with tested figures a column "deutlich" holding the mark.
    void Tabelle(const std::string& titel, const Berichtstabelle& tabelle);

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// The heading of the column that holds the marks of the column before it:
// "*" for a difference that passes Holm's threshold, "=" for one that is
// the same in every session, empty otherwise.
inline constexpr const char* Markenspalte = "deutlich";

}  // namespace tarvello::bericht
