#include "tools/zeilenleser.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>

#include "tools/systemfehler.h"
#include "tools/werkzeugfehler.h"

namespace tarvello::replay {
namespace {

constexpr std::size_t Anfangsgroesse = std::size_t{64} << 10;
constexpr std::string_view Bom = "\xEF\xBB\xBF";

}  // namespace

Zeilenleser::Zeilenleser(int fd) : fd_(fd), puffer_(Anfangsgroesse) {}

bool Zeilenleser::NaechsteZeile(std::string_view& zeile)
{
    for (;;) {
        const char* suche = puffer_.data() + anfang_ + gesucht_;
        const std::size_t offen = ende_ - anfang_ - gesucht_;
        if (const void* lf = std::memchr(suche, '\n', offen)) {
            const std::size_t pos = static_cast<std::size_t>(static_cast<const char*>(lf) - puffer_.data());
            LaengePruefen(pos - anfang_);
            zeile = Ausschneiden(pos, pos + 1);
            return true;
        }
        gesucht_ = ende_ - anfang_;
        LaengePruefen(gesucht_);
        if (dateiende_) {
            if (anfang_ == ende_) return false;
            zeile = Ausschneiden(ende_, ende_);
            return true;
        }
        dateiende_ = !Nachfuellen();
    }
}

void Zeilenleser::LaengePruefen(std::size_t laenge) const
{
    if (laenge > GroessteZeile)
        throw Werkzeugfehler("Zeile " + std::to_string(nummer_ + 1) + " ist länger als 16 MiB");
}

// The line from anfang_ to ende (exclusive), without a CR before an LF; the
// next line starts at weiter.
std::string_view Zeilenleser::Ausschneiden(std::size_t ende, std::size_t weiter)
{
    std::string_view zeile(puffer_.data() + anfang_, ende - anfang_);
    if (weiter > ende && !zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    if (nummer_ == 0 && zeile.starts_with(Bom)) zeile.remove_prefix(Bom.size());
    anfang_ = weiter;
    gesucht_ = 0;
    ++nummer_;
    return zeile;
}

// Reads more bytes behind those held; false at the end of the input.
bool Zeilenleser::Nachfuellen()
{
    Verdichten();
    for (;;) {
        const ssize_t n = ::read(fd_, puffer_.data() + ende_, puffer_.size() - ende_);
        if (n > 0) {
            ende_ += static_cast<std::size_t>(n);
            return true;
        }
        if (n == 0) return false;
        if (errno != EINTR)
            throw Werkzeugfehler("Die Eingabe kann nicht gelesen werden: " + Systemfehlertext(errno));
    }
}

// Moves the unfinished line to the front of the buffer, and doubles the
// buffer when that line fills it.
void Zeilenleser::Verdichten()
{
    if (anfang_ > 0) {
        std::memmove(puffer_.data(), puffer_.data() + anfang_, ende_ - anfang_);
        ende_ -= anfang_;
        anfang_ = 0;
    }
    if (ende_ == puffer_.size()) puffer_.resize(puffer_.size() * 2);
}

}  // namespace tarvello::replay
