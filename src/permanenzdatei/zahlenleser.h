#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "permanenzdatei/lesepuffer.h"

namespace tarvello::permanenzdatei {

// One entry of a permanence in the list format: a number of the wheel, or a
// directive line.
struct Permanenzeintrag {
    std::string_view Text;   // the number as written, or the directive without comment and trailing blanks
    std::int64_t Zeile = 0;  // line in the file, from 1
    std::int32_t Zahl = -1;  // 0 to 36; -1 for a directive

    bool IstDirektive() const { return Zahl < 0; }
};

// Reads a permanence as casinos publish it: numbers separated by commas,
// semicolons, blanks, tabs or line ends in any mix, oldest spin first.
//
//   22,35,20;13 6
//   # a comment runs to the end of its line
//   !Anfangssaldo 500      a directive, as in the typed format
//
// A run of separators counts as one. LF or CRLF ends a line; a byte order
// mark at the very start is skipped. Empty and comment-only lines yield
// nothing. The first line with content is a header and skipped when its
// first non-blank character is a letter ("timeseries", "Permanenz Tisch 3").
// A line whose first character is "!" is a directive; its comment and the
// blanks before it do not belong to it.
//
// A number is written as the wheel writes it: 0 to 36, no sign, no leading
// zero. Anything else ("00", the American double zero, "07", "37", "x") is a
// data error, not a typo: the reader throws Datenfehler with its line and
// column. Memory does not grow with the length of a line (only a directive
// line is held, up to 16 MiB).
class Zahlenleser {
public:
    static constexpr std::size_t GroessteZeile = std::size_t{16} << 20;

    // Does not take ownership of the descriptor.
    explicit Zahlenleser(int fd);
    // Reads `text`, which must outlive the reader.
    explicit Zahlenleser(std::string_view text);

    // The next entry, its text valid until the next call; false at the end
    // of the input. Throws Datenfehler for a data error ("Zeile 12,
    // Spalte 7: '00' ist keine Zahl des Rades (0 bis 36)") and a directive
    // line that is not valid UTF-8 or too long, Werkzeugfehler when reading
    // fails.
    bool Naechster(Permanenzeintrag& eintrag);

    // Bytes read from the input so far.
    std::uint64_t GeleseneBytes() const { return puffer_.Gelesen(); }

private:
    int Byte()
    {
        if (pos_ == puffer_.Ende() && !Nachfuellen()) return -1;
        ++spalte_;
        return static_cast<unsigned char>(puffer_.Daten()[pos_++]);
    }
    int Vorschau()
    {
        if (pos_ == puffer_.Ende() && !Nachfuellen()) return -1;
        return static_cast<unsigned char>(puffer_.Daten()[pos_]);
    }
    bool Nachfuellen();
    void BisZeilenende();
    bool IstKopfzeile(int erstes);
    void ZahlLesen(int erstes, Permanenzeintrag& eintrag);
    void DirektiveLesen(Permanenzeintrag& eintrag);
    [[noreturn]] void FalscherEintrag(std::int64_t spalte, std::size_t gelesen);

    Lesepuffer puffer_;
    std::size_t pos_ = 0;
    bool angefangen_ = false;    // the byte order mark has been looked for
    bool inhalt_ = false;        // a line with content has been read: no header any more
    bool nurLeerraum_ = true;    // the current line holds only blanks and tabs so far
    std::int64_t zeile_ = 1;
    std::int64_t spalte_ = 0;    // bytes of the current line read so far
    char zahl_[3] = {};          // the number being read (a third byte already makes it wrong)
    std::string direktive_;
};

}  // namespace tarvello::permanenzdatei
