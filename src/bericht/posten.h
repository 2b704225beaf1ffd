#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarvello::bericht {

// A figure of a report by where its JSON line puts it, as a JSON pointer
// below the report's object without the leading "/" ("system/treffer",
// "endsaldo_perzentile/50", "ruin_intervall/0"; a "/" within a name is
// "~1": "2~13_gesetz"), with its value: what a table that shows the
// report carries besides the text, for sorting and for a program that
// reads it. Nothing where the JSON line has null; a truth is 1 or 0.
struct Kennwert {
    std::string Schluessel;
    std::optional<double> Zahl;
};

// One line of a report: its label, its figure and a remark, as German
// text, and the figures the line shows. The text report writes these
// lines, a window shows them as the rows of a table: both the same words
// and numbers.
struct Posten {
    std::string Name;
    std::string Wert;
    std::string Bemerkung;
    std::vector<Kennwert> Werte;
};

}  // namespace tarvello::bericht
