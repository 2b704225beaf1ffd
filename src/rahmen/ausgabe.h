#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tarvello::rahmen {

// Buffered output to a file descriptor. Lines are collected in one buffer
// and written in large blocks, only at line ends, so that a line can still
// be trimmed while it is being built. A writer that knows how long its line
// can get reserves the room once (Platz) and fills it through a raw cursor.
class Ausgabe {
public:
    // Does not take ownership of the descriptor.
    explicit Ausgabe(int fd);
    // Collects everything written in `sammlung` instead, for a program that
    // keeps the output in memory (a window's export).
    explicit Ausgabe(std::string& sammlung);
    // Hands each block to `ziel` instead, for a program that streams the
    // output into a file of its own (a window's log, through Dateiersatz);
    // what `ziel` throws comes out of the call that wrote the block.
    explicit Ausgabe(std::function<void(std::string_view block)> ziel);

    void Text(std::string_view text);
    void Zeichen(char c) { Text(std::string_view(&c, 1)); }
    void Leerzeichen(std::size_t anzahl);
    void Zahl(std::int64_t wert);
    // The number right-aligned in a field of `breite` characters; a longer
    // number takes the room it needs.
    void ZahlRechtsbuendig(std::int64_t wert, std::size_t breite);

    // At least `bytes` bytes of room behind what is held, and where it
    // starts. Write into it, then hand the end back with Bis().
    char* Platz(std::size_t bytes)
    {
        return groesse_ - belegt_ >= bytes ? puffer_.get() + belegt_ : Wachsen(bytes);
    }
    void Bis(char* ende) { belegt_ = static_cast<std::size_t>(ende - puffer_.get()); }

    // Ends the line: drops the blanks at its end and writes the buffer once
    // it has grown large enough.
    void Zeilenende();
    // A line written through the cursor, its line end included, is complete:
    // writes the buffer once it has grown large enough.
    void ZeileFertig()
    {
        if (belegt_ >= Blockgroesse) Leeren();
    }

    // Writes everything held. Throws Werkzeugfehler when writing fails.
    void Leeren();

private:
    char* Wachsen(std::size_t bytes);

    static constexpr std::size_t Blockgroesse = std::size_t{64} << 10;

    int fd_;
    std::string* sammlung_ = nullptr;
    std::function<void(std::string_view)> ziel_;
    std::unique_ptr<char[]> puffer_;
    std::size_t groesse_ = 0;
    std::size_t belegt_ = 0;
};

// Writes all of `text` to the descriptor, trying again where a signal
// interrupts; false with errno set when writing fails.
bool AllesSchreiben(int fd, std::string_view text);

}  // namespace tarvello::rahmen
