#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "permanenzdatei/lesepuffer.h"

namespace tarvello::permanenzdatei {

// Reads text line by line from a file descriptor through one buffer, so that
// memory follows the longest line and not the length of the input.
//
// A line ends at LF; a CR right before that LF belongs to the line end, any
// other CR to the text. A last line without line end still counts; an empty
// input has no lines. A UTF-8 byte order mark at the very start is not part
// of the first line (a file of nothing but the mark has one empty line).
class Zeilenleser {
public:
    // Longer lines end the reading with an error instead of taking up
    // memory without bound.
    static constexpr std::size_t GroessteZeile = std::size_t{16} << 20;

    // Does not take ownership of the descriptor.
    explicit Zeilenleser(int fd);
    // Reads `text`, which must outlive the reader.
    explicit Zeilenleser(std::string_view text);

    // The next line without its line end, valid until the next call; false
    // at the end of the input. Throws Werkzeugfehler when reading fails,
    // Datenfehler when a line is longer than GroessteZeile.
    bool NaechsteZeile(std::string_view& zeile);

    // Number of the line last returned, counting from 1.
    std::int64_t Zeilennummer() const { return nummer_; }
    // Bytes read from the input so far.
    std::uint64_t GeleseneBytes() const { return puffer_.Gelesen(); }

private:
    void LaengePruefen(std::size_t laenge) const;
    std::string_view Ausschneiden(std::size_t ende, std::size_t weiter);

    Lesepuffer puffer_;
    std::size_t anfang_ = 0;   // first byte not yet returned
    std::size_t gesucht_ = 0;  // bytes from anfang_ on already searched for LF
    bool angefangen_ = false;  // the byte order mark has been looked for
    bool mitBom_ = false;      // and found
    std::int64_t nummer_ = 0;
};

}  // namespace tarvello::permanenzdatei
