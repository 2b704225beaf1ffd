/*
 * Gathers output in a buffer and passes it on to a string, a callback or a file descriptor. The
 * writing methods get room from Platz(), fill it through a Cursor and report the new end to Bis();
 * Leeren() empties the buffer into the target. AllesSchreiben() bypasses the buffer.
 */
#include "rahmen/ausgabe.h"

#include <cerrno>
#include <cstring>

#include "rahmen/cursor.h"
#include "rahmen/dateisystem.h"
#include "rahmen/systemfehler.h"
#include "rahmen/werkzeugfehler.h"

namespace tarvello::rahmen {
Ausgabe::Ausgabe(int fd) : fd_(fd), puffer_(new char[2 * Blockgroesse]), groesse_(2 * Blockgroesse) {}

// The -1 is not written to: Leeren() looks at sammlung_ before it comes to fd_.
Ausgabe::Ausgabe(std::string& sammlung) : Ausgabe(-1)
{
    sammlung_ = &sammlung;
}

Ausgabe::Ausgabe(std::function<void(std::string_view block)> ziel) : Ausgabe(-1)
{
    ziel_ = std::move(ziel);
}

// Only a line longer than a block gets here: the buffer grows to hold it.
char* Ausgabe::Wachsen(std::size_t bytes)
{
    // Doubles until the free part suffices: with size 8, 6 bytes taken and 5 wanted, it becomes
    // 16.
    std::size_t neu = groesse_;
    while (neu - belegt_ < bytes) neu *= 2;
    std::unique_ptr<char[]> groesser(new char[neu]);
    std::memcpy(groesser.get(), puffer_.get(), belegt_);
    puffer_ = std::move(groesser);
    groesse_ = neu;
    return puffer_.get() + belegt_;
}

void Ausgabe::Text(std::string_view text)
{
    Cursor c(Platz(text.size()));
    c.Text(text);
    Bis(c.Ende());
}

void Ausgabe::Leerzeichen(std::size_t anzahl)
{
    Cursor c(Platz(anzahl + Cursor::Ueberhang));
    c.Leerzeichen(anzahl);
    Bis(c.Ende());
}

void Ausgabe::Zahl(std::int64_t wert)
{
    Cursor c(Platz(Cursor::Ueberhang));
    c.Zahl(wert);
    Bis(c.Ende());
}

void Ausgabe::ZahlRechtsbuendig(std::int64_t wert, std::size_t breite)
{
    Cursor c(Platz(breite + Cursor::Ueberhang));
    c.ZahlRechtsbuendig(wert, breite);
    Bis(c.Ende());
}

// Drops the blanks before the line end, as far as they are still in the buffer.
void Ausgabe::Zeilenende()
{
    while (belegt_ > 0 && puffer_[belegt_ - 1] == ' ') --belegt_;
    *Platz(1) = '\n';
    ++belegt_;
    ZeileFertig();
}

void Ausgabe::Leeren()
{
    if (sammlung_) {
        sammlung_->append(puffer_.get(), belegt_);
        belegt_ = 0;
        return;
    }
    if (ziel_) {
        const std::string_view block(puffer_.get(), belegt_);
        // Reset before the call, so that a target that throws does not get the same block again.
        belegt_ = 0;
        ziel_(block);
        return;
    }
    const int fehler = DateiSchreiben(fd_, puffer_.get(), belegt_);
    belegt_ = 0;
    if (fehler != 0) throw Werkzeugfehler("Die Ausgabe kann nicht geschrieben werden: " + Systemfehlertext(fehler));
}

bool AllesSchreiben(int fd, std::string_view text)
{
    const int fehler = DateiSchreiben(fd, text.data(), text.size());
    // On failure the caller finds the cause in errno.
    if (fehler != 0) errno = fehler;
    return fehler == 0;
}

}  // namespace tarvello::rahmen
