/*
 * Walks through a part's text line by line and turns its words into numbers and texts, and
 * computes the checksum line for such a text. Teilzeilen holds views only, so the text and file
 * name must outlive it, and the text must outlive the words it hands out. Each call of Zeile moves
 * on by one line, and the converters report the line read last, so a line's words should be
 * converted before the next is fetched.
 */
#include "simulation/teilzeilen.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "rahmen/werkzeugfehler.h"
#include "rahmen/zeigbar.h"

namespace tarvello::simulation {

std::uint64_t Pruefsumme(std::string_view text)
{
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const char c : text) {
        // Without the cast, a signed char of 0x80 or more would be sign-extended and change the
        // upper bits too, giving other sums on other platforms.
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ULL;
    }
    return h;
}

std::string Pruefsummenzeile(std::string_view text)
{
    // Needs 11 characters, 16 digits, the line end and the terminating zero: 29 bytes.
    char zeile[40];
    std::snprintf(zeile, sizeof zeile, "pruefsumme %016llx\n", static_cast<unsigned long long>(Pruefsumme(text)));
    return zeile;
}

Teilzeilen::Teilzeilen(std::string_view text, std::string_view datei) : text_(text), datei_(datei)
{
    stelle_ = std::min(text_.find('\n'), text_.size());
    // Steps over the line end only if there is one: "abc\nx" leaves 4, while "abc" stays at 3, its
    // end.
    stelle_ += stelle_ < text_.size();
    zeile_ = 1;
}

void Teilzeilen::Beschaedigt() const
{
    Beschaedigt(zeile_, {});
}

// Takes the line number from the caller, for totals that are judged after reading has moved on.
void Teilzeilen::Beschaedigt(std::size_t zeile, std::string_view was) const
{
    throw rahmen::Werkzeugfehler("'" + rahmen::Zeigbar(datei_) + "' ist beschädigt (Zeile " + std::to_string(zeile) +
                                 (was.empty() ? "" : ": " + std::string(was)) + ")");
}

// Expects lines ending in "\n" alone: a "\r" would stay on the last word, where the number readers
// refuse it.
std::vector<std::string_view> Teilzeilen::Zeile(std::string_view schluessel)
{
    const std::size_t ende = text_.find('\n', stelle_);
    // Counted before the test, so that a missing line is reported under its own number.
    ++zeile_;
    // Also refuses a last line without a line end, which is how a cut file shows.
    if (ende == std::string_view::npos) Beschaedigt();
    std::string_view zeile = text_.substr(stelle_, ende - stelle_);
    stelle_ = ende + 1;
    std::vector<std::string_view> woerter;
    while (!zeile.empty()) {
        const std::size_t blank = zeile.find(' ');
        // Two blanks in a row yield an empty word, which the converters refuse.
        woerter.push_back(zeile.substr(0, blank));
        zeile = blank == std::string_view::npos ? std::string_view() : zeile.substr(blank + 1);
    }
    if (woerter.empty() || woerter.front() != schluessel) Beschaedigt();
    // Drops the key, so that index 0 is the first value.
    woerter.erase(woerter.begin());
    return woerter;
}

std::vector<std::string_view> Teilzeilen::Zeile(std::string_view schluessel, std::size_t woerter)
{
    std::vector<std::string_view> w = Zeile(schluessel);
    if (w.size() != woerter) Beschaedigt();
    return w;
}

template <typename Ganz>
Ganz Teilzeilen::Ganzzahl(std::string_view text) const
{
    Ganz wert{};
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // from_chars stops at the first foreign character, so "12x" would pass as 12 without the
    // comparison of the end. It reports overflow, and a minus for an unsigned type, as an error.
    if (text.empty() || fehler != std::errc{} || ende != text.data() + text.size()) Beschaedigt();
    return wert;
}

std::uint64_t Teilzeilen::U64(std::string_view text) const { return Ganzzahl<std::uint64_t>(text); }
std::int64_t Teilzeilen::I64(std::string_view text) const { return Ganzzahl<std::int64_t>(text); }
std::int32_t Teilzeilen::I32(std::string_view text) const { return Ganzzahl<std::int32_t>(text); }
std::uint32_t Teilzeilen::U32(std::string_view text) const { return Ganzzahl<std::uint32_t>(text); }
std::size_t Teilzeilen::Anzahl(std::string_view text) const { return Ganzzahl<std::size_t>(text); }

rahmen::Int128 Teilzeilen::Lang(std::string_view text) const
{
    __extension__ using U128 = unsigned __int128;
    // The largest Int128, 39 digits long. The same limit holds for negative numbers, so the
    // negation at the end cannot overflow.
    constexpr U128 hoechstens = (U128{1} << 127) - 1;
    const bool negativ = !text.empty() && text.front() == '-';
    if (negativ) text.remove_prefix(1);
    if (text.empty() || text.size() > 39) Beschaedigt();
    U128 wert = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') Beschaedigt();
        const auto ziffer = static_cast<unsigned>(c - '0');
        // Tested before multiplying, so wert never passes the limit. Were the limit 127, 12
        // followed by 7 would pass, as (127 - 7) / 10 = 12, and 12 followed by 8 would not.
        if (wert > (hoechstens - ziffer) / 10) Beschaedigt();
        wert = wert * 10 + ziffer;
    }
    return negativ ? -static_cast<rahmen::Int128>(wert) : static_cast<rahmen::Int128>(wert);
}

std::optional<std::int32_t> Teilzeilen::Stopp(std::string_view text) const
{
    // Only the lone sign means none; "-5" goes on to I32 as a number.
    if (text == "-") return std::nullopt;
    return I32(text);
}

std::optional<std::string> Teilzeilen::Dialogtext(std::string_view wort) const
{
    if (wort == "-") return std::nullopt;
    if (!wort.starts_with("x")) Beschaedigt();
    // A lone "x" gives an empty text, which stays distinct from none.
    return Bytes(wort.substr(1));
}

std::string Teilzeilen::Bytes(std::string_view hex) const
{
    // An even length keeps the two-digit window below inside the word.
    if (hex.size() % 2 != 0) Beschaedigt();
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned wert = 0;
        const auto [ende, fehler] = std::from_chars(hex.data() + i, hex.data() + i + 2, wert, 16);
        // "4g" would read as 4, so both digits must have been used.
        if (fehler != std::errc{} || ende != hex.data() + i + 2) Beschaedigt();
        bytes += static_cast<char>(wert);
    }
    return bytes;
}

}  // namespace tarvello::simulation
