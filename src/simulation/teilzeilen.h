#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rahmen/int128.h"

namespace tarvello::simulation {

// FNV-1a over `text`: the checksum a part's file ends with, over its bytes
// before the last line, so that a part cut short or changed by hand is told
// apart from a whole one.
std::uint64_t Pruefsumme(std::string_view text);

// The last line of a part's file over `text`, the bytes before it:
// "pruefsumme " and the checksum in 16 hexadecimal digits.
std::string Pruefsummenzeile(std::string_view text);

// The lines of a part's file, one after the other, each split at blanks;
// every fault throws rahmen::Werkzeugfehler "'DATEI' ist beschädigt (Zeile N)".
class Teilzeilen {
public:
    // `text` is the whole file; its first line has been looked at.
    Teilzeilen(std::string_view text, std::string_view datei);

    [[noreturn]] void Beschaedigt() const;
    // `was` names the total of line `zeile` that does not fit the others.
    [[noreturn]] void Beschaedigt(std::size_t zeile, std::string_view was) const;

    std::size_t Zeilennummer() const { return zeile_; }
    bool AmEnde() const { return stelle_ == text_.size(); }

    // The next line, which must begin with `schluessel`; its other words,
    // all of them or exactly `woerter`.
    std::vector<std::string_view> Zeile(std::string_view schluessel);
    std::vector<std::string_view> Zeile(std::string_view schluessel, std::size_t woerter);

    // A whole number in the shortest decimal spelling the type reads.
    std::uint64_t U64(std::string_view text) const;
    std::int64_t I64(std::string_view text) const;
    std::int32_t I32(std::string_view text) const;
    std::uint32_t U32(std::string_view text) const;
    std::size_t Anzahl(std::string_view text) const;
    rahmen::Int128 Lang(std::string_view text) const;
    // A stop ("-": none).
    std::optional<std::int32_t> Stopp(std::string_view text) const;
    // A dialog's text as given ("x" and its bytes in hexadecimal), or none ("-").
    std::optional<std::string> Dialogtext(std::string_view wort) const;

private:
    template <typename Ganz>
    Ganz Ganzzahl(std::string_view text) const;
    std::string Bytes(std::string_view hex) const;

    std::string_view text_;
    std::string_view datei_;
    std::size_t stelle_ = 0;
    std::size_t zeile_ = 0;
};

}  // namespace tarvello::simulation
