#include "permanenzdatei/zahlenleser.h"

#include <algorithm>
#include <cstring>

#include "permanenzdatei/datenfehler.h"
#include "permanenzdatei/direktive.h"
#include "rahmen/terminaltext.h"
#include "rahmen/utf8.h"

namespace tarvello::permanenzdatei {
namespace {

constexpr std::size_t ZitatZeichen = 20;  // characters of a wrong entry that its message quotes

bool IstTrenner(int c)
{
    return c == ',' || c == ';' || c == ' ' || c == '\t';
}

// Whether an entry ends before c: at a separator, a line end (LF, or CR
// before LF) or a comment. `danach` is the byte after c (-2 when not yet
// read: a CR then counts as text here and is looked at again).
bool IstEintragsende(int c, int danach)
{
    return c < 0 || c == '\n' || c == '#' || IstTrenner(c) || (c == '\r' && danach == '\n');
}

bool IstZiffer(int c)
{
    return c >= '0' && c <= '9';
}

// The wheel's spelling: one digit, or two without a leading zero up to 36.
std::int32_t Radzahl(const char* text, std::size_t laenge)
{
    if (laenge == 1 && IstZiffer(text[0])) return text[0] - '0';
    if (laenge == 2 && text[0] >= '1' && text[0] <= '3' && IstZiffer(text[1])) {
        const std::int32_t zahl = (text[0] - '0') * 10 + (text[1] - '0');
        if (zahl <= 36) return zahl;
    }
    return -1;
}

// The text between quotes for a message: at most ZitatZeichen characters,
// each as the table shows it and a byte that is not UTF-8 as the
// replacement character, "…" when there was more.
std::string Zitat(std::string_view text, bool mehr)
{
    std::string zitat;
    std::size_t pos = 0;
    for (std::size_t zeichen = 0; pos < text.size(); ++zeichen) {
        if (zeichen == ZitatZeichen) {
            mehr = true;
            break;
        }
        if (rahmen::GueltigeSequenz(text, pos) == 0) {
            rahmen::Utf8Anhaengen(zitat, 0xFFFD);
            ++pos;
        } else {
            rahmen::Utf8Anhaengen(zitat, rahmen::Sichtbar(rahmen::NaechstesZeichen(text, pos)));
        }
    }
    if (mehr) zitat += "…";
    return zitat;
}

// A letter of the Latin alphabets at the start of a header: ASCII, or the
// lead byte of À … ɏ (multiplication and division signs aside).
bool IstBuchstabe(int erstes, int zweites)
{
    if ((erstes >= 'A' && erstes <= 'Z') || (erstes >= 'a' && erstes <= 'z')) return true;
    if (zweites < 0x80 || zweites > 0xBF) return false;
    if (erstes == 0xC3) return zweites != 0x97 && zweites != 0xB7;
    return erstes >= 0xC4 && erstes <= 0xC9;
}

}  // namespace

Zahlenleser::Zahlenleser(int fd) : puffer_(fd) {}

Zahlenleser::Zahlenleser(std::string_view text) : puffer_(text) {}

bool Zahlenleser::Naechster(Permanenzeintrag& eintrag)
{
    if (!angefangen_) {
        pos_ = puffer_.BomUeberspringen();
        angefangen_ = true;
    }
    for (;;) {
        const int c = Byte();
        switch (c) {
        case -1:
            return false;
        case '\n':
            ++zeile_;
            spalte_ = 0;
            nurLeerraum_ = true;
            continue;
        case ' ':
        case '\t':
            continue;
        case ',':
        case ';':
            nurLeerraum_ = false;
            continue;
        case '#':
            BisZeilenende();
            continue;
        case '\r':
            if (Vorschau() == '\n') continue;  // CRLF
            break;                             // a lone CR belongs to an entry, a wrong one
        case '!':
            if (spalte_ != 1) break;
            inhalt_ = true;
            DirektiveLesen(eintrag);
            return true;
        default:
            break;
        }
        if (!inhalt_ && IstKopfzeile(c)) {
            BisZeilenende();
            continue;
        }
        inhalt_ = true;
        nurLeerraum_ = false;
        ZahlLesen(c, eintrag);
        return true;
    }
}

// Reads the next block into the buffer; false at the end of the input. No
// entry spans two blocks: the reader copies what it keeps.
bool Zahlenleser::Nachfuellen()
{
    const bool mehr = puffer_.Nachlesen(pos_);
    pos_ = 0;
    return mehr;
}

// Skips a comment or header up to the line end, which stays unread.
void Zahlenleser::BisZeilenende()
{
    for (;;) {
        if (pos_ == puffer_.Ende() && !Nachfuellen()) return;
        const void* lf = std::memchr(puffer_.Daten() + pos_, '\n', puffer_.Ende() - pos_);
        if (lf) {
            pos_ = static_cast<std::size_t>(static_cast<const char*>(lf) - puffer_.Daten());
            return;
        }
        pos_ = puffer_.Ende();
    }
}

// A header is the first line with content when it begins with a letter,
// blanks before it aside.
bool Zahlenleser::IstKopfzeile(int erstes)
{
    inhalt_ = true;
    if (!nurLeerraum_) return false;
    return IstBuchstabe(erstes, Vorschau());
}

void Zahlenleser::ZahlLesen(int erstes, Permanenzeintrag& eintrag)
{
    const std::int64_t spalte = spalte_;
    std::size_t laenge = 0;
    zahl_[laenge++] = static_cast<char>(erstes);
    bool trennerDahinter = false;
    if (puffer_.Ende() - pos_ >= 4) {
        // Nearly always: the entry and what ends it lie in the buffer.
        const char* p = puffer_.Daten() + pos_;
        std::size_t n = 0;
        const auto byte = [p](std::size_t i) { return static_cast<unsigned char>(p[i]); };
        while (n < 3 && !IstEintragsende(byte(n), byte(n + 1))) ++n;
        const std::size_t genommen = std::min<std::size_t>(n, 2);
        for (std::size_t i = 0; i < genommen; ++i) zahl_[laenge++] = p[i];
        pos_ += genommen;
        spalte_ += static_cast<std::int64_t>(genommen);
        trennerDahinter = n < 3 && IstTrenner(byte(n));
    } else {
        for (int c = Vorschau(); laenge < sizeof zahl_ && c >= 0 && !IstEintragsende(c, -2); c = Vorschau()) {
            Byte();
            if (c == '\r' && Vorschau() == '\n') break;  // CRLF ends the entry and the line
            zahl_[laenge++] = static_cast<char>(c);
        }
    }
    eintrag.Zahl = Radzahl(zahl_, laenge);
    if (eintrag.Zahl < 0) FalscherEintrag(spalte, laenge);
    if (trennerDahinter) {
        // A separator right behind a number is taken along: one round less.
        ++pos_;
        ++spalte_;
    }
    eintrag.Text = std::string_view(zahl_, laenge);
    eintrag.Zeile = zeile_;
}

// The rest of the wrong entry, as far as its message quotes it, and the
// message. `gelesen` bytes of it are in zahl_.
void Zahlenleser::FalscherEintrag(std::int64_t spalte, std::size_t gelesen)
{
    std::string eintrag(zahl_, gelesen);
    bool mehr = false;
    for (int c = Vorschau(); c >= 0 && c != '\n' && c != '#' && !IstTrenner(c); c = Vorschau()) {
        if (eintrag.size() >= 4 * ZitatZeichen) {
            mehr = true;
            break;
        }
        Byte();
        if (c == '\r' && Vorschau() == '\n') break;
        eintrag.push_back(static_cast<char>(c));
    }
    throw Datenfehler("Zeile " + std::to_string(zeile_) + ", Spalte " + std::to_string(spalte) + ": '" +
                          Zitat(eintrag, mehr) + "' ist keine Zahl des Rades (0 bis 36)",
                      zeile_, spalte);
}

// The line from its "!" on; the line end stays unread.
void Zahlenleser::DirektiveLesen(Permanenzeintrag& eintrag)
{
    direktive_.assign(1, '!');
    for (;;) {
        if (pos_ == puffer_.Ende() && !Nachfuellen()) break;
        const char* anfang = puffer_.Daten() + pos_;
        const void* lf = std::memchr(anfang, '\n', puffer_.Ende() - pos_);
        const std::size_t bis = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - anfang) : puffer_.Ende() - pos_;
        if (direktive_.size() + bis > GroessteZeile)
            throw Datenfehler("Zeile " + std::to_string(zeile_) + " ist länger als 16 MiB", zeile_);
        direktive_.append(anfang, bis);
        pos_ += bis;
        if (lf) break;
    }
    if (Vorschau() == '\n' && direktive_.back() == '\r') direktive_.pop_back();
    if (const std::size_t kommentar = direktive_.find('#'); kommentar != std::string::npos)
        direktive_.resize(kommentar);
    while (direktive_.back() == ' ' || direktive_.back() == '\t') direktive_.pop_back();

    const std::string meldungsanfang = "Zeile " + std::to_string(zeile_);
    if (!rahmen::IstGueltigesUtf8(direktive_)) throw Datenfehler(meldungsanfang + " ist kein gültiges UTF-8", zeile_);
    if (!Direktive::Erkennen(direktive_))
        throw Datenfehler(meldungsanfang + ": '" + Zitat(direktive_, false) +
                              "' ist keine Direktive (!Anfangssaldo, !Maximaler Verlust, !Favoritenspiel, !2/3 Gesetz)",
                          zeile_);
    eintrag.Text = direktive_;
    eintrag.Zahl = -1;
    eintrag.Zeile = zeile_;
}

}  // namespace tarvello::permanenzdatei
