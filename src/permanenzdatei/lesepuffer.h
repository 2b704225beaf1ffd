#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tarvello::permanenzdatei {

// The bytes of a file descriptor, read in large blocks into one buffer: the
// buffer under both readers of permanences. A UTF-8 byte order mark at the
// very start is taken away before the reader sees anything; a read that a
// signal interrupts is tried again; a failed read is a Werkzeugfehler with
// its reason in German.
class Lesepuffer {
public:
    // The UTF-8 byte order mark.
    static constexpr std::string_view Bom = "\xEF\xBB\xBF";

    // Does not take ownership of the descriptor.
    explicit Lesepuffer(int fd);

    // The bytes read so far lie in [Daten(), Daten() + Ende()).
    const char* Daten() const { return puffer_.data(); }
    std::size_t Ende() const { return ende_; }
    bool Dateiende() const { return dateiende_; }
    // Bytes read from the descriptor in all, the byte order mark included.
    std::uint64_t Gelesen() const { return gelesen_; }

    // The first read: reads until a byte order mark at the start is told
    // apart from text (a pipe may deliver it in pieces) and returns where
    // the text begins, behind the mark or at 0.
    std::size_t BomUeberspringen();

    // Keeps the bytes from `behalten` on, moved to the front of the buffer
    // (which doubles when they fill it), and reads more behind them. False
    // at the end of the input, where nothing more comes; the bytes kept
    // start at 0 either way.
    bool Nachlesen(std::size_t behalten);

private:
    bool Lesen();

    int fd_;
    std::vector<char> puffer_;
    std::size_t ende_ = 0;
    std::uint64_t gelesen_ = 0;
    bool dateiende_ = false;
};

}  // namespace tarvello::permanenzdatei
