#include "tools/abspielen.h"

#include <string>

#include "tools/ausgabe.h"
#include "tools/bilanz.h"
#include "tools/direktive.h"
#include "tools/jsonprotokoll.h"
#include "tools/tabelle.h"
#include "tools/utf8.h"
#include "tools/werkzeugfehler.h"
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

const Ergebnis& DirektiveAusfuehren(Sitzung& sitzung, const Direktive& direktive)
{
    switch (direktive.Was) {
    case Direktive::Art::Anfangssaldo:
        sitzung.Form2Edit1(direktive.Text);
        return sitzung.Form2Button1Click();
    case Direktive::Art::Favoritenspiel:
        return sitzung.CheckBox1Click(direktive.An);
    case Direktive::Art::ZweiDrittelGesetz:
        break;
    }
    return sitzung.CheckBox2Click(direktive.An);
}

void AlsTabelle(Zeilenleser& eingabe, Ausgabe& ausgabe, Sitzung& sitzung)
{
    Tabelle tabelle(ausgabe);
    Bilanz bilanz;
    tabelle.Kopf();
    std::string_view zeile;
    while (NaechsteZeile(eingabe, zeile)) {
        const Ergebnis& ergebnis = ZeileSpielen(sitzung, zeile);
        bilanz.Zaehlen(ergebnis);
        tabelle.Zeile(eingabe.Zeilennummer(), zeile, ergebnis, sitzung.Zustand());
    }
    tabelle.Summe(bilanz, sitzung.Zustand());
}

void AlsJson(Zeilenleser& eingabe, Ausgabe& ausgabe, Sitzung& sitzung)
{
    JsonProtokoll protokoll(ausgabe);
    protokoll.Zeile(sitzung.Zustand(), std::nullopt, std::nullopt);
    std::string_view zeile;
    while (NaechsteZeile(eingabe, zeile)) {
        const Ergebnis& ergebnis = ZeileSpielen(sitzung, zeile);
        protokoll.Zeile(sitzung.Zustand(), zeile,
                        ergebnis.Angenommen ? std::nullopt : std::optional<std::string_view>(ergebnis.Meldung));
    }
}

}  // namespace

const Ergebnis& ZeileSpielen(Sitzung& sitzung, std::string_view zeile)
{
    if (const auto direktive = Direktive::Erkennen(zeile)) return DirektiveAusfuehren(sitzung, *direktive);
    return sitzung.Bestaetigen(zeile);
}

void Abspielen(Zeilenleser& eingabe, Ausgabe& ausgabe, Ausgabeformat format, std::string_view heute)
{
    Sitzung sitzung;
    sitzung.FormActivate(heute);
    if (format == Ausgabeformat::Json)
        AlsJson(eingabe, ausgabe, sitzung);
    else
        AlsTabelle(eingabe, ausgabe, sitzung);
}

}  // namespace tarvello::replay
