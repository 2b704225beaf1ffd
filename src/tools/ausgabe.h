#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvello::replay {

// Buffered output to a file descriptor. Lines are collected in one buffer
// and written in large blocks, only at line ends, so that a line can still
// be trimmed while it is being built.
class Ausgabe {
public:
    // Does not take ownership of the descriptor.
    explicit Ausgabe(int fd);

    void Text(std::string_view text) { puffer_.append(text); }
    void Zeichen(char c) { puffer_.push_back(c); }
    void Leerzeichen(std::size_t anzahl) { puffer_.append(anzahl, ' '); }
    void Zahl(std::int64_t wert);
    // The number right-aligned in a field of `breite` characters; a longer
    // number takes the room it needs.
    void ZahlRechtsbuendig(std::int64_t wert, std::size_t breite);

    // Ends the line: drops the blanks at its end and writes the buffer once
    // it has grown large enough.
    void Zeilenende();

    // Writes everything held. Throws Werkzeugfehler when writing fails.
    void Leeren();

private:
    int fd_;
    std::string puffer_;
};

}  // namespace tarvello::replay
