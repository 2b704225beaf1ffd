#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvello::rahmen {
class Ausgabe;
}

namespace tarvello::bericht {

// How the text reports set their lines: a label column, paragraphs broken
// at Absatzbreite, and tables whose columns are as wide as their widest
// text. A window and the CSV take the same tables and show their cells.

// The column the figures start in after their labels ("Seed:" and its
// blanks), in the lines of a report and in a table with a label column.
inline constexpr std::size_t Beschriftungsbreite = 37;
// The blanks between two columns of a table.
inline constexpr std::size_t Spaltenabstand = 2;

// A label with its colon, padded to the label column (at least one blank),
// then its text and the line end: "Seed:                                13".
void BeschriftetSchreiben(rahmen::Ausgabe& aus, std::string_view name, std::string_view text);

// Paragraphs broken into lines of at most Absatzbreite characters.
void AbsaetzeSchreiben(rahmen::Ausgabe& aus, const std::vector<std::string>& absaetze);

// The mark of a difference that passes Holm's threshold, and the one of a
// difference that is the same in every session (its standard error 0).
inline constexpr std::string_view Marke = "*";
inline constexpr std::string_view Gleichmarke = "=";

// A cell of a table: its figure or words, and whether a test stands behind
// it and marked it, or found it the same in every session. The mark is no
// part of the text, so that a spreadsheet reads the figure alone.
struct Tabellenzelle {
    Tabellenzelle(std::string text = {}) : Text(std::move(text)) {}  // NOLINT: a text is a cell
    Tabellenzelle(const char* text) : Text(text) {}                     // NOLINT
    Tabellenzelle(std::string text, bool markiert, bool gleich = false)
        : Text(std::move(text)), Geprueft(true), Markiert(markiert), Gleich(gleich) {}

    std::string Text;
    bool Geprueft = false;  // a difference tested by Holm
    bool Markiert = false;
    bool Gleich = false;    // the same in every session: "=" rather than a mark
};

enum class Ausrichtung { Links, Rechts };

struct Tabellenspalte {
    std::string Kopf;
    Ausrichtung Ausgerichtet = Ausrichtung::Rechts;
    // A tested figure that is not marked keeps the mark's place blank, so
    // that it stands under the marked figures of its column.
    bool Markenplatz = false;
};

// A table of a report: its columns, the first the rows' labels, and its
// rows, a cell per column. The comparison of variants and the map of
// settings lay out their tables in it alike.
struct Berichtstabelle {
    std::vector<Tabellenspalte> Spalten;
    std::vector<std::vector<Tabellenzelle>> Zeilen;
    // The first column holds the rows' labels as a report's lines do: the
    // figures start at Beschriftungsbreite unless a label is longer, and
    // the text shows no heading above the labels (a window and the CSV do).
    bool Beschriftungsspalte = false;
};

// A cell as its column sets it: the text, then " =" when the same in every
// session, " *" when marked, or the mark's place blank where the column
// keeps it.
std::string Zellentext(const Tabellenzelle& zelle, const Tabellenspalte& spalte);

// The heading row, then a row each; each column as wide as its widest text,
// Spaltenabstand between two; the last column without trailing blanks.
void TabelleSchreiben(rahmen::Ausgabe& aus, const Berichtstabelle& tabelle);

}  // namespace tarvello::bericht
