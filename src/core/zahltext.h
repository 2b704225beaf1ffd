#pragma once

#include <cstdint>
#include <string>

namespace tarvello {

// A caption that only ever shows the decimal text of an integer or "--":
// the coup number, the money labels, a line of the bet list, a cell of the
// history column. It holds the integer and makes the text where it is
// shown. Equal integers give equal texts, so comparing two of them compares
// their captions as text.
class Zahltext {
public:
    // "--"
    constexpr Zahltext() = default;
    // The decimal text of `wert`.
    constexpr Zahltext(std::int32_t wert) : wert_(wert), strich_(false) {}

    constexpr bool IstStrich() const { return strich_; }
    // The integer shown; 0 for "--".
    constexpr std::int32_t Wert() const { return wert_; }

    // The caption: "--" or the shortest decimal text, "-" before a negative
    // value.
    std::string Text() const;

    constexpr bool operator==(const Zahltext&) const = default;

private:
    std::int32_t wert_ = 0;
    bool strich_ = true;
};

}  // namespace tarvello
