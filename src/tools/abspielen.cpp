#include "tools/abspielen.h"

#include <string>

#include "tools/ausgabe.h"
#include "tools/jsonprotokoll.h"
#include "tools/tabelle.h"
#include "tools/utf8.h"
#include "tools/werkzeugfehler.h"
#include "tools/wiedergabe.h"
#include "tools/zeilenleser.h"

namespace tarvello::replay {
namespace {

// The next line, checked: the engine only ever sees valid UTF-8.
bool NaechsteZeile(Zeilenleser& eingabe, std::string_view& zeile)
{
    if (!eingabe.NaechsteZeile(zeile)) return false;
    if (!IstGueltigesUtf8(zeile))
        throw Werkzeugfehler("Zeile " + std::to_string(eingabe.Zeilennummer()) + " ist kein gültiges UTF-8");
    return true;
}

void AlsTabelle(Zeilenleser& eingabe, Ausgabe& ausgabe, Wiedergabe& wiedergabe)
{
    Tabelle tabelle(ausgabe);
    tabelle.Kopf();
    std::string_view zeile;
    while (NaechsteZeile(eingabe, zeile)) {
        const Zeilenergebnis& ergebnis = wiedergabe.Zeile(zeile);
        tabelle.Zeile(eingabe.Zeilennummer(), ergebnis, wiedergabe.Zustand());
    }
    tabelle.Summe(wiedergabe.Summen(), wiedergabe.Zustand());
}

void AlsJson(Zeilenleser& eingabe, Ausgabe& ausgabe, Wiedergabe& wiedergabe)
{
    JsonProtokoll protokoll(ausgabe);
    protokoll.Zeile(wiedergabe.Zustand(), std::nullopt, std::nullopt);
    std::string_view zeile;
    while (NaechsteZeile(eingabe, zeile)) {
        const Zeilenergebnis& ergebnis = wiedergabe.Zeile(zeile);
        protokoll.Zeile(wiedergabe.Zustand(), zeile, ergebnis.Meldung);
    }
}

}  // namespace

void Abspielen(Zeilenleser& eingabe, Ausgabe& ausgabe, Ausgabeformat format, std::string_view heute)
{
    Wiedergabe wiedergabe(heute);
    if (format == Ausgabeformat::Json)
        AlsJson(eingabe, ausgabe, wiedergabe);
    else
        AlsTabelle(eingabe, ausgabe, wiedergabe);
}

}  // namespace tarvello::replay
