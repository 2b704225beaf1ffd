/*
 * Collects output in one string and hands it to the descriptor with write(2), normally at a line
 * end once 64 KiB have gathered. Whatever is left below that mark stays in memory until Leeren is
 * called, so the last call must be Leeren.
 */
#include "tools/ausgabe.h"

#include <cerrno>
#include <charconv>
#include <unistd.h>

#include "tools/systemfehler.h"
#include "tools/werkzeugfehler.h"

namespace tarvello::replay {
namespace {

constexpr std::size_t Blockgroesse = std::size_t{64} << 10;

}  // namespace

Ausgabe::Ausgabe(int fd) : fd_(fd)
{
    // After a line end fewer than 64 KiB remain, so a further line of up to 64 KiB fits without a
    // reallocation.
    puffer_.reserve(2 * Blockgroesse);
}

void Ausgabe::Zahl(std::int64_t wert)
{
    char ziffern[20];
    const auto [ende, fehler] = std::to_chars(ziffern, ziffern + sizeof ziffern, wert);
    (void)fehler;  // 20 characters hold every 64-bit value
    puffer_.append(ziffern, ende);
}

void Ausgabe::ZahlRechtsbuendig(std::int64_t wert, std::size_t breite)
{
    char ziffern[20];
    const auto [ende, fehler] = std::to_chars(ziffern, ziffern + sizeof ziffern, wert);
    (void)fehler;
    const auto laenge = static_cast<std::size_t>(ende - ziffern);
    // The test also keeps the unsigned subtraction from wrapping; -12 in a width of 5 gets two
    // blanks.
    if (laenge < breite) puffer_.append(breite - laenge, ' ');
    puffer_.append(ziffern, laenge);
}

void Ausgabe::Zeilenende()
{
    while (!puffer_.empty() && puffer_.back() == ' ') puffer_.pop_back();
    puffer_.push_back('\n');
    if (puffer_.size() >= Blockgroesse) Leeren();
}

void Ausgabe::Leeren()
{
    std::size_t geschrieben = 0;
    while (geschrieben < puffer_.size()) {
        const ssize_t n = ::write(fd_, puffer_.data() + geschrieben, puffer_.size() - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            puffer_.clear();
            throw Werkzeugfehler("Die Ausgabe kann nicht geschrieben werden: " + Systemfehlertext(errno));
        }
        // write may take only part of the block; the next round continues behind that part.
        geschrieben += static_cast<std::size_t>(n);
    }
    puffer_.clear();
}

}  // namespace tarvello::replay
