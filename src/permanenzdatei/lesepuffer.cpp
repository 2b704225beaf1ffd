/*
 * Fills one growing buffer from a descriptor or from a text in memory; both sources set the same
 * end flag. BomUeberspringen does the first read, then Nachlesen drops used bytes and appends
 * more. Nachlesen can move or reallocate the bytes, so pointers into the buffer must be taken anew
 * after it.
 */
#include "permanenzdatei/lesepuffer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "rahmen/dateisystem.h"
#include "rahmen/systemfehler.h"
#include "rahmen/werkzeugfehler.h"

namespace tarvello::permanenzdatei {
namespace {

constexpr std::size_t Anfangsgroesse = std::size_t{64} << 10;

}  // namespace

Lesepuffer::Lesepuffer(int fd) : fd_(fd), puffer_(Anfangsgroesse) {}

Lesepuffer::Lesepuffer(std::string_view text) : text_(text), puffer_(Anfangsgroesse) {}

// One read behind the bytes held; false at the end of the input.
bool Lesepuffer::Lesen()
{
    if (fd_ < 0) return AusDemText();
    for (;;) {
        // Needs free room behind ende_: a request for 0 bytes could return 0 and pass for the end.
        const long long n = rahmen::Lesen(fd_, puffer_.data() + ende_, puffer_.size() - ende_);
        if (n > 0) {
            ende_ += static_cast<std::size_t>(n);
            gelesen_ += static_cast<std::uint64_t>(n);
            return true;
        }
        if (n == 0) {
            dateiende_ = true;
            return false;
        }
        if (errno != EINTR)
            throw rahmen::Werkzeugfehler("Die Eingabe kann nicht gelesen werden: " + rahmen::Systemfehlertext(errno));
    }
}

// A block of the text in memory, as a read would deliver it.
bool Lesepuffer::AusDemText()
{
    if (text_.empty()) {
        dateiende_ = true;
        return false;
    }
    const std::size_t n = std::min(text_.size(), puffer_.size() - ende_);
    std::memcpy(puffer_.data() + ende_, text_.data(), n);
    text_.remove_prefix(n);
    ende_ += n;
    gelesen_ += n;
    return true;
}

std::size_t Lesepuffer::BomUeberspringen()
{
    // An empty buffer matches too, which starts the first read; after EF BB it reads on, after a
    // digit it stops.
    while (ende_ < Bom.size() && !dateiende_ && std::string_view(puffer_.data(), ende_) == Bom.substr(0, ende_))
        Lesen();
    return std::string_view(puffer_.data(), ende_).starts_with(Bom) ? Bom.size() : 0;
}

bool Lesepuffer::Nachlesen(std::size_t behalten)
{
    if (behalten > 0) {
        // The ranges may overlap: of 100 bytes with behalten 30, 70 move down. behalten must not
        // exceed ende_.
        std::memmove(puffer_.data(), puffer_.data() + behalten, ende_ - behalten);
        ende_ -= behalten;
    }
    if (dateiende_) return false;
    if (ende_ == puffer_.size()) puffer_.resize(puffer_.size() * 2);
    return Lesen();
}

}  // namespace tarvello::permanenzdatei
