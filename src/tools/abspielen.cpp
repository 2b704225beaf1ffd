#include "tools/abspielen.h"

#include <cstdint>
#include <string>

#include "core/strtoint.h"
#include "tools/ausgabe.h"
#include "tools/coupwerte.h"
#include "tools/jsonprotokoll.h"
#include "tools/saldoverlauf.h"
#include "tools/statistik.h"
#include "tools/statistikbericht.h"
#include "tools/tabelle.h"
#include "tools/utf8.h"
#include "tools/werkzeugfehler.h"
#include "tools/wiedergabe.h"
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
        if (!leser_.Naechster(eintrag_)) return false;
        text = eintrag_.Text;
        zeile = eintrag_.Zeile;
        return true;
    }

private:
    Zahlenleser& leser_;
    Permanenzeintrag eintrag_;
};

void Auswerten(const Auswertung& auswertung, const Zeilenergebnis& ergebnis, const Spiel& spiel, std::int64_t zeile)
{
    if (!ergebnis.Coup) {
        if (ergebnis.Meldung && auswertung.Statistikdaten) auswertung.Statistikdaten->Abgelehnt();
        return;
    }
    // The engine took the text as a number from 0 to 36, so it converts.
    const Coupwerte coup{VersucheStrToInt(ergebnis.Eingabe).value_or(0),
                         ergebnis.Einsatz,
                         ergebnis.Gewinn,
                         spiel.Stand.Endsaldo,
                         spiel.Stand.Anfangssaldo,
                         ergebnis.Neustarts,
                         zeile};
    if (auswertung.Statistikdaten) auswertung.Statistikdaten->Coup(coup);
    if (auswertung.Verlauf) auswertung.Verlauf->Coup(coup);
}

template <typename Quelle>
void AlsTabelle(Quelle& eingabe, Ausgabe& ausgabe, Wiedergabe& wiedergabe, const Auswertung& auswertung)
{
    Tabelle tabelle(ausgabe);
    tabelle.Kopf();
    std::string_view text;
    std::int64_t zeile = 0;
    while (eingabe.Naechste(text, zeile)) {
        const Zeilenergebnis& ergebnis = wiedergabe.Zeile(text);
        tabelle.Zeile(zeile, ergebnis, wiedergabe.Zustand());
        Auswerten(auswertung, ergebnis, wiedergabe.Zustand(), zeile);
    }
    tabelle.Summe(wiedergabe.Summen(), wiedergabe.Zustand());
    if (auswertung.Statistikdaten) StatistikAlsText(*auswertung.Statistikdaten, ausgabe);
}

template <typename Quelle>
void AlsJson(Quelle& eingabe, Ausgabe& ausgabe, Wiedergabe& wiedergabe, const Auswertung& auswertung)
{
    JsonProtokoll protokoll(ausgabe);
    protokoll.Zeile(wiedergabe.Zustand(), std::nullopt, std::nullopt);
    std::string_view text;
    std::int64_t zeile = 0;
    while (eingabe.Naechste(text, zeile)) {
        const Zeilenergebnis& ergebnis = wiedergabe.Zeile(text);
        protokoll.Zeile(wiedergabe.Zustand(), text, ergebnis.Meldung);
        Auswerten(auswertung, ergebnis, wiedergabe.Zustand(), zeile);
    }
    if (auswertung.Statistikdaten) StatistikAlsJson(*auswertung.Statistikdaten, ausgabe);
}

template <typename Quelle>
void Spielen(Quelle& eingabe, Ausgabe& ausgabe, Ausgabeformat format, std::string_view heute,
             const Auswertung& auswertung)
{
    Wiedergabe wiedergabe(heute);
    if (auswertung.Verlauf) auswertung.Verlauf->Beginn(wiedergabe.Zustand().Stand.Endsaldo);
    if (format == Ausgabeformat::Json)
        AlsJson(eingabe, ausgabe, wiedergabe, auswertung);
    else
        AlsTabelle(eingabe, ausgabe, wiedergabe, auswertung);
}

}  // namespace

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
