/*
 * Plays a permanence line by line through a fresh Sitzung and gathers what comes of it. Lesen
 * picks the reader for the format, and Spielen, one template for both readers, pulls texts from it
 * until the input or the wanted range of coups ends. ZeileSpielen turns a text into a command of
 * the session; its outcome then goes to the totals, the target and the optional collectors, in
 * that order. A data error or a cancelled run leaves Spielen as an exception, so the target's Ende
 * is then not reached.
 */
#include "backtest/backtest.h"

#include <string>

#include "backtest/coupwerte.h"
#include "backtest/zeilenziel.h"
#include "core/strtoint.h"
#include "permanenzdatei/datenfehler.h"
#include "permanenzdatei/direktive.h"
#include "permanenzdatei/permanenzformat.h"
#include "permanenzdatei/zahlenleser.h"
#include "permanenzdatei/zeilenleser.h"
#include "rahmen/abgebrochen.h"
#include "rahmen/utf8.h"

namespace tarvello::backtest {
namespace {

using permanenzdatei::Direktive;

// Entries between two looks at the caller's progress and cancel flag: few
// enough to stop within a millisecond, rare enough to cost nothing.
constexpr std::int64_t Meldetakt = 4096;

// Both readers seen alike: the next text to play, the line it stands on and
// the bytes read so far.
class Zeilenquelle {
public:
    // Takes a descriptor or a text in memory; the type passed in selects the reader's constructor.
    template <typename Eingabe>
    explicit Zeilenquelle(Eingabe eingabe) : leser_(eingabe) {}

    // The next line, checked: the engine only ever sees valid UTF-8.
    bool Naechste(std::string_view& text, std::int64_t& zeile)
    {
        if (!leser_.NaechsteZeile(text)) return false;
        // Asked for after the line has been fetched, so that the number belongs to this text, and
        // before the check, which reports it.
        zeile = leser_.Zeilennummer();
        if (!rahmen::IstGueltigesUtf8(text))
            throw permanenzdatei::Datenfehler("Zeile " + std::to_string(zeile) + " ist kein gültiges UTF-8", zeile);
        return true;
    }

    std::uint64_t Bytes() const { return leser_.GeleseneBytes(); }

private:
    permanenzdatei::Zeilenleser leser_;
};

class Zahlenquelle {
public:
    template <typename Eingabe>
    explicit Zahlenquelle(Eingabe eingabe) : leser_(eingabe) {}

    bool Naechste(std::string_view& text, std::int64_t& zeile)
    {
        if (!leser_.Naechster(eintrag_)) return false;
        text = eintrag_.Text;
        zeile = eintrag_.Zeile;
        return true;
    }

    std::uint64_t Bytes() const { return leser_.GeleseneBytes(); }

private:
    permanenzdatei::Zahlenleser leser_;
    // A member rather than a local, so that the view handed out by Naechste does not hang on an
    // object that ends with the call.
    permanenzdatei::Permanenzeintrag eintrag_;
};

const Ergebnis& DirektiveAusfuehren(Sitzung& sitzung, const Direktive& direktive)
{
    switch (direktive.Was) {
    case Direktive::Art::Anfangssaldo:
        // The text has to be in the field before the click, which takes no argument itself.
        sitzung.Form2Edit1(direktive.Text);
        return sitzung.Form2Button1Click();
    case Direktive::Art::MaxVerlust:
        sitzung.Form3Edit2(direktive.Text);
        return sitzung.Form3Button1Click();
    case Direktive::Art::Favoritenspiel:
        return sitzung.CheckBox1Click(direktive.An);
    case Direktive::Art::ZweiDrittelGesetz:
        break;
    }
    return sitzung.CheckBox2Click(direktive.An);
}

// Feeds a played line to the statistics and the balance series, where the
// caller asked for them.
void Auswerten(Backtestergebnis& e, std::string_view text, const Ergebnis& ergebnis, const Spiel& spiel,
               std::int64_t zeile)
{
    // An accepted directive leaves no trace here; a rejected line counts in the statistics but
    // adds no point to the series.
    if (!ergebnis.Coup) {
        if (!ergebnis.Angenommen && e.Statistikdaten) e.Statistikdaten->Abgelehnt();
        return;
    }
    // The engine took the text as a number from 0 to 36, so it converts.
    const Coupwerte coup{VersucheStrToInt(text).value_or(0),
                         ergebnis.Einsatz,
                         ergebnis.Gewinn,
                         spiel.Stand.Endsaldo,
                         spiel.Stand.Anfangssaldo,
                         ergebnis.Neustarts,
                         zeile};
    if (e.Statistikdaten) e.Statistikdaten->Coup(coup);
    if (e.Verlauf) e.Verlauf->Coup(coup);
}

bool BereichZuEnde(const Backtestauftrag& auftrag, const Bilanz& summen)
{
    // Compares settled coups, not lines: with Bis = 500, rejected lines and directives do not
    // bring the end nearer.
    return auftrag.AmBereichsendeAufhoeren && summen.Coups >= auftrag.Verlaufsbereich.Bis;
}

void Melden(const Backtestauftrag& auftrag, std::int64_t eintraege, std::uint64_t bytes)
{
    // Relaxed order is enough, as the flag is used alone and guards no other data. It comes before
    // the report, so a cancelled run sends no further progress.
    if (auftrag.Abbruch && auftrag.Abbruch->load(std::memory_order_relaxed)) throw rahmen::Abgebrochen();
    if (auftrag.Fortschritt) auftrag.Fortschritt(eintraege, bytes);
}

// Only the typed format can reject a line of a list: the list reader hands
// over single numbers.
void Ablehnung(Backtestergebnis& e, const Zeilenquelle&, std::string_view text)
{
    e.AbgelehnteZahlenzeilen += permanenzdatei::HatMehrereZahlen(text);
}

// Chosen at compile time by the type of the source, so that Spielen can make the same call for
// both.
void Ablehnung(Backtestergebnis&, const Zahlenquelle&, std::string_view) {}

template <typename Quelle>
Backtestergebnis Spielen(Quelle& eingabe, const Backtestauftrag& auftrag, Zeilenziel* ziel)
{
    Backtestergebnis e;
    if (auftrag.Statistik) e.Statistikdaten.emplace();
    if (auftrag.Verlaufsspalten > 0) e.Verlauf.emplace(auftrag.Verlaufsspalten, auftrag.Verlaufsbereich);
    Sitzung sitzung;
    sitzung.FormActivate(auftrag.Heute);
    // Held for the whole run: the later reads of Stand rely on it following the session.
    const Spiel& spiel = sitzung.Zustand();
    if (e.Verlauf) e.Verlauf->Beginn(spiel.Stand.Endsaldo);
    if (ziel) ziel->Beginn(spiel);

    const auto spielen = [&](std::string_view text, std::int64_t zeile) {
        const Ergebnis& ergebnis = ZeileSpielen(sitzung, text);
        e.Summen.Zaehlen(ergebnis);
        if (ziel) ziel->Zeile(zeile, text, ergebnis, spiel);
        Auswerten(e, text, ergebnis, spiel, zeile);
        if (!ergebnis.Angenommen) Ablehnung(e, eingabe, text);
    };
    for (const std::string& zeile : auftrag.Vorspann) spielen(zeile, 0);

    std::string_view text;
    std::int64_t zeile = 0;
    std::int64_t eintraege = 0;
    // The range is tested first, so nothing more is read once the last wanted coup is settled.
    while (!BereichZuEnde(auftrag, e.Summen) && eingabe.Naechste(text, zeile)) {
        spielen(text, zeile);
        if (++eintraege % Meldetakt == 0) Melden(auftrag, eintraege, eingabe.Bytes());
    }
    // Set before Ende, which receives the finished result.
    e.Endsaldo = spiel.Stand.Endsaldo;
    if (auftrag.Fortschritt) auftrag.Fortschritt(eintraege, eingabe.Bytes());
    if (ziel) ziel->Ende(e);
    return e;
}

}  // namespace

const Ergebnis& ZeileSpielen(Sitzung& sitzung, std::string_view zeile)
{
    if (const auto direktive = Direktive::Erkennen(zeile)) return DirektiveAusfuehren(sitzung, *direktive);
    return sitzung.Bestaetigen(zeile);
}

namespace {

// Either reader over either input.
template <typename Eingabe>
Backtestergebnis Lesen(Eingabe eingabe, permanenzdatei::Permanenzformat format, const Backtestauftrag& auftrag,
                       Zeilenziel* ziel)
{
    if (format == permanenzdatei::Permanenzformat::Liste) {
        Zahlenquelle quelle(eingabe);
        return Spielen(quelle, auftrag, ziel);
    }
    // Any format other than Liste is read line by line.
    Zeilenquelle quelle(eingabe);
    return Spielen(quelle, auftrag, ziel);
}

}  // namespace

Backtestergebnis Backtest(int fd, permanenzdatei::Permanenzformat format, const Backtestauftrag& auftrag,
                          Zeilenziel* ziel)
{
    return Lesen(fd, format, auftrag, ziel);
}

Backtestergebnis Backtest(std::string_view text, permanenzdatei::Permanenzformat format,
                          const Backtestauftrag& auftrag, Zeilenziel* ziel)
{
    return Lesen(text, format, auftrag, ziel);
}

}  // namespace tarvello::backtest
