#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tarvello::rahmen {

// The decimal texts of 0 to 99, for the numbers that fill most lines.
struct Kleinzahl {
    char Ziffern[2];
    std::size_t Laenge;
};

inline constexpr auto Kleinzahlen = [] {
    std::array<Kleinzahl, 100> tabelle{};
    for (int i = 0; i < 100; ++i) {
        if (i < 10)
            tabelle[i] = {{static_cast<char>('0' + i), ' '}, 1};
        else
            tabelle[i] = {{static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10)}, 2};
    }
    return tabelle;
}();

// "00" to "99": two digits at a time.
inline constexpr auto Ziffernpaare = [] {
    std::array<std::array<char, 2>, 100> paare{};
    for (int i = 0; i < 100; ++i) paare[i] = {static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10)};
    return paare;
}();

// The decimal text of a 64-bit number, made backwards from its last digit.
class Ziffern {
public:
    explicit Ziffern(std::int64_t wert)
    {
        std::uint64_t betrag = wert < 0 ? 0 - static_cast<std::uint64_t>(wert) : static_cast<std::uint64_t>(wert);
        while (betrag >= 100) {
            anfang_ -= 2;
            std::memcpy(anfang_, Ziffernpaare[betrag % 100].data(), 2);
            betrag /= 100;
        }
        if (betrag >= 10) {
            anfang_ -= 2;
            std::memcpy(anfang_, Ziffernpaare[betrag].data(), 2);
        } else {
            *--anfang_ = static_cast<char>('0' + betrag);
        }
        if (wert < 0) *--anfang_ = '-';
    }

    std::size_t Laenge() const { return static_cast<std::size_t>(puffer_ + Groesse - anfang_); }

    // Copies the text to `ziel` and moves it on. Copies a fixed length,
    // which compiles to a few stores; what lands behind the text is
    // overwritten next or lies in the writer's overhang.
    void Kopieren(char*& ziel) const
    {
        std::memcpy(ziel, anfang_, Groesse);
        ziel += Laenge();
    }

private:
    static constexpr std::size_t Groesse = 20;  // "-9223372036854775808"
    // The text ends in the middle, so that a copy of Groesse bytes from its
    // start stays inside.
    char puffer_[2 * Groesse]{};
    char* anfang_ = puffer_ + Groesse;
};

// Writes a line through a raw pointer into room that the output reserved
// for it once (Ausgabe::Platz). Nothing here checks the room: the writer
// reserves enough for the longest line it can write.
class Cursor {
    static constexpr std::size_t Kurz = 16;
    static constexpr char Blanks[Kurz + 1] = "                ";

public:
    explicit Cursor(char* p) : p_(p) {}

    char* Ende() const { return p_; }

    void Zeichen(char c) { *p_++ = c; }
    // A constant fragment: its length is known when compiling.
    template <std::size_t N>
    void Literal(const char (&text)[N])
    {
        std::memcpy(p_, text, N - 1);
        p_ += N - 1;
    }
    void Text(std::string_view text)
    {
        std::memcpy(p_, text.data(), text.size());
        p_ += text.size();
    }
    void Leerzeichen(std::size_t anzahl)
    {
        if (anzahl <= Kurz) {
            // A copy of fixed length compiles to two stores.
            std::memcpy(p_, Blanks, Kurz);
        } else {
            std::memset(p_, ' ', anzahl);
        }
        p_ += anzahl;
    }

    // The decimal text; the numbers of the wheel and the other small values
    // that fill most of a line come from a table.
    void Zahl(std::int64_t wert)
    {
        if (wert >= 0 && wert < 100) {
            const Kleinzahl& k = Kleinzahlen[static_cast<std::size_t>(wert)];
            std::memcpy(p_, k.Ziffern, 2);
            p_ += k.Laenge;
            return;
        }
        Ziffern ziffern(wert);
        ziffern.Kopieren(p_);
    }

    // The number right-aligned in a field of `breite` characters; a longer
    // number takes the room it needs.
    void ZahlRechtsbuendig(std::int64_t wert, std::size_t breite)
    {
        Ziffern ziffern(wert);
        if (ziffern.Laenge() < breite) Leerzeichen(breite - ziffern.Laenge());
        ziffern.Kopieren(p_);
    }

    // Room a writer must reserve beyond the longest text it writes, for the
    // copies of fixed length above.
    static constexpr std::size_t Ueberhang = 32;

private:
    char* p_;
};

}  // namespace tarvello::rahmen
