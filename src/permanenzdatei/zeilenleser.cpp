/*
 * Cuts text into lines that are views into the buffer of a Lesepuffer, not copies. NaechsteZeile()
 * looks for an LF from where the last search stopped and reads more when there is none.
 * Ausschneiden() then returns the line and moves anfang_ past it.
 */
#include "permanenzdatei/zeilenleser.h"

#include <cstring>
#include <string>

#include "permanenzdatei/datenfehler.h"

namespace tarvello::permanenzdatei {

Zeilenleser::Zeilenleser(int fd) : puffer_(fd) {}

Zeilenleser::Zeilenleser(std::string_view text) : puffer_(text) {}

bool Zeilenleser::NaechsteZeile(std::string_view& zeile)
{
    if (!angefangen_) {
        anfang_ = puffer_.BomUeberspringen();
        mitBom_ = anfang_ > 0;
        angefangen_ = true;
    }
    for (;;) {
        const char* suche = puffer_.Daten() + anfang_ + gesucht_;
        const std::size_t offen = puffer_.Ende() - anfang_ - gesucht_;
        if (const void* lf = std::memchr(suche, '\n', offen)) {
            const std::size_t pos = static_cast<std::size_t>(static_cast<const char*>(lf) - puffer_.Daten());
            LaengePruefen(pos - anfang_);
            zeile = Ausschneiden(pos, pos + 1);
            return true;
        }
        // Keeps a long line from being searched again from its start after a refill; the check
        // below stops one that is too long before its LF turns up.
        gesucht_ = puffer_.Ende() - anfang_;
        LaengePruefen(gesucht_);
        if (puffer_.Dateiende()) {
            // The mark alone still opened a first line.
            if (anfang_ == puffer_.Ende() && !(nummer_ == 0 && mitBom_)) return false;
            zeile = Ausschneiden(puffer_.Ende(), puffer_.Ende());
            return true;
        }
        // gesucht_ counts from anfang_, so it still holds when the line's start moves to offset 0.
        puffer_.Nachlesen(anfang_);
        anfang_ = 0;
    }
}

void Zeilenleser::LaengePruefen(std::size_t laenge) const
{
    if (laenge > GroessteZeile)
        throw Datenfehler("Zeile " + std::to_string(nummer_ + 1) + " ist länger als 16 MiB", nummer_ + 1);
}

// The line from anfang_ to ende (exclusive), without a CR before an LF; the
// next line starts at weiter.
std::string_view Zeilenleser::Ausschneiden(std::size_t ende, std::size_t weiter)
{
    std::string_view zeile(puffer_.Daten() + anfang_, ende - anfang_);
    // weiter lies beyond ende only when an LF was found: "7\r\n" gives "7", while "7\r" at the end
    // of the input keeps its CR.
    if (weiter > ende && !zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    anfang_ = weiter;
    gesucht_ = 0;
    ++nummer_;
    return zeile;
}

}  // namespace tarvello::permanenzdatei
