/*
 * Plays the entries of either reader through a new session and writes the course as a table or as
 * JSON. Two adapters give both readers the same Naechste, so the loops are written once, as
 * templates. ZeileSpielen runs each entry as a directive or a confirmation, and its outcome feeds
 * the output and the optional evaluation. That outcome is a reference into the session, so it must
 * be used before the next entry is played.
 */
#include "tools/abspielen.h"

#include <cstdint>
#include <string>

#include "core/strtoint.h"
#include "tools/ausgabe.h"
#include "tools/bilanz.h"
#include "tools/coupwerte.h"
#include "tools/direktive.h"
#include "tools/jsonprotokoll.h"
#include "tools/saldoverlauf.h"
#include "tools/statistik.h"
#include "tools/statistikbericht.h"
#include "tools/tabelle.h"
#include "tools/utf8.h"
#include "tools/werkzeugfehler.h"
#include "tools/zahlenleser.h"
#include "tools/zeilenleser.h"

namespace tarvello::replay {
namespace {

// Both readers seen alike: the next text to play and the line it stands on.
class Zeilenquelle {
public:
    explicit Zeilenquelle(Zeilenleser& leser) : leser_(leser) {}

    // The next line, checked: the engine only ever sees valid UTF-8.
    bool Naechste(std::string_view& text, std::int64_t& zeile)
    {
        if (!leser_.NaechsteZeile(text)) return false;
        zeile = leser_.Zeilennummer();
        // Ends the whole replay, unlike a number the game refuses, which is reported and followed
        // by the next line.
        if (!IstGueltigesUtf8(text)) throw Werkzeugfehler("Zeile " + std::to_string(zeile) + " ist kein gültiges UTF-8");
        return true;
    }

private:
    Zeilenleser& leser_;
};

class Zahlenquelle {
public:
    explicit Zahlenquelle(Zahlenleser& leser) : leser_(leser) {}

    bool Naechste(std::string_view& text, std::int64_t& zeile)
    {
        // Read into a member because the caller goes on using the entry's text after this call
        // returns.
        if (!leser_.Naechster(eintrag_)) return false;
        text = eintrag_.Text;
        zeile = eintrag_.Zeile;
        return true;
    }

private:
    Zahlenleser& leser_;
    Permanenzeintrag eintrag_;
};

const Ergebnis& DirektiveAusfuehren(Sitzung& sitzung, const Direktive& direktive)
{
    switch (direktive.Was) {
    case Direktive::Art::Anfangssaldo:
        // Two steps as in the window: the click reads the field, so the text has to be there
        // first. A refused balance comes back as an outcome, not as an exception.
        sitzung.Form2Edit1(direktive.Text);
        return sitzung.Form2Button1Click();
    case Direktive::Art::Favoritenspiel:
        return sitzung.CheckBox1Click(direktive.An);
    case Direktive::Art::ZweiDrittelGesetz:
        // Leaves the switch so that every path ends in a return. With no default, a compiler can
        // warn of a kind that has no case; such a kind would run as this one.
        break;
    }
    return sitzung.CheckBox2Click(direktive.An);
}

// Passes a coup on with the balances as they stand after it, so it has to be called before the
// next entry changes the game.
void Auswerten(const Auswertung& auswertung, std::string_view text, const Ergebnis& ergebnis, const Spiel& spiel,
               std::int64_t zeile)
{
    if (!ergebnis.Coup) {
        // A refused directive is counted here just like a refused number, while an accepted
        // directive leaves no trace. The balance curve hears of neither.
        if (!ergebnis.Angenommen && auswertung.Statistikdaten) auswertung.Statistikdaten->Abgelehnt();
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
    // The two evaluations are independent: either pointer may be null, or both.
    if (auswertung.Statistikdaten) auswertung.Statistikdaten->Coup(coup);
    if (auswertung.Verlauf) auswertung.Verlauf->Coup(coup);
}

template <typename Quelle>
void AlsTabelle(Quelle& eingabe, Ausgabe& ausgabe, Sitzung& sitzung, const Auswertung& auswertung)
{
    Tabelle tabelle(ausgabe);
    Bilanz bilanz;
    tabelle.Kopf();
    std::string_view text;
    std::int64_t zeile = 0;
    while (eingabe.Naechste(text, zeile)) {
        const Ergebnis& ergebnis = ZeileSpielen(sitzung, text);
        // Sees the outcome of every entry, directives and refusals included, whereas Auswerten
        // sorts them first.
        bilanz.Zaehlen(ergebnis);
        tabelle.Zeile(zeile, text, ergebnis, sitzung.Zustand());
        Auswerten(auswertung, text, ergebnis, sitzung.Zustand(), zeile);
    }
    // Head and sum are written even when the input holds no entry.
    tabelle.Summe(bilanz, sitzung.Zustand());
    if (auswertung.Statistikdaten) StatistikAlsText(*auswertung.Statistikdaten, ausgabe);
}

template <typename Quelle>
void AlsJson(Quelle& eingabe, Ausgabe& ausgabe, Sitzung& sitzung, const Auswertung& auswertung)
{
    JsonProtokoll protokoll(ausgabe);
    // The state after activation comes first, with neither text nor message, so three entries make
    // four calls of Zeile.
    protokoll.Zeile(sitzung.Zustand(), std::nullopt, std::nullopt);
    std::string_view text;
    std::int64_t zeile = 0;
    while (eingabe.Naechste(text, zeile)) {
        const Ergebnis& ergebnis = ZeileSpielen(sitzung, text);
        // An accepted entry passes no message at all rather than an empty one.
        protokoll.Zeile(sitzung.Zustand(), text,
                        ergebnis.Angenommen ? std::nullopt : std::optional<std::string_view>(ergebnis.Meldung));
        Auswerten(auswertung, text, ergebnis, sitzung.Zustand(), zeile);
    }
    if (auswertung.Statistikdaten) StatistikAlsJson(*auswertung.Statistikdaten, ausgabe);
}

template <typename Quelle>
void Spielen(Quelle& eingabe, Ausgabe& ausgabe, Ausgabeformat format, std::string_view heute,
             const Auswertung& auswertung)
{
    Sitzung sitzung;
    // Has to come before Beginn: activation sets Endsaldo to the start balance, which the curve
    // takes as its starting value.
    sitzung.FormActivate(heute);
    if (auswertung.Verlauf) auswertung.Verlauf->Beginn(sitzung.Zustand().Stand.Endsaldo);
    if (format == Ausgabeformat::Json)
        AlsJson(eingabe, ausgabe, sitzung, auswertung);
    else
        AlsTabelle(eingabe, ausgabe, sitzung, auswertung);
}

}  // namespace

const Ergebnis& ZeileSpielen(Sitzung& sitzung, std::string_view zeile)
{
    // Whatever is not recognised as a directive is confirmed as a number, so stray text comes back
    // as a refused outcome with its message.
    if (const auto direktive = Direktive::Erkennen(zeile)) return DirektiveAusfuehren(sitzung, *direktive);
    return sitzung.Bestaetigen(zeile);
}

void Abspielen(Zeilenleser& eingabe, Ausgabe& ausgabe, Ausgabeformat format, std::string_view heute,
               const Auswertung& auswertung)
{
    Zeilenquelle quelle(eingabe);
    Spielen(quelle, ausgabe, format, heute, auswertung);
}

void Abspielen(Zahlenleser& eingabe, Ausgabe& ausgabe, Ausgabeformat format, std::string_view heute,
               const Auswertung& auswertung)
{
    Zahlenquelle quelle(eingabe);
    Spielen(quelle, ausgabe, format, heute, auswertung);
}

}  // namespace tarvello::replay
