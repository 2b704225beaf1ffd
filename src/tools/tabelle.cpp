#include "tools/tabelle.h"

#include <string_view>
#include <utility>

#include "tools/ausgabe.h"
#include "tools/terminaltext.h"
#include "tools/bilanz.h"

namespace tarvello::replay {
namespace {

// Column widths. Zeile and Coup hold seven digits, Saldo any 32-bit value;
// a longer number takes the room it needs rather than being cut.
constexpr std::size_t BreiteZeile = 7;
constexpr std::size_t BreiteCoup = 7;
constexpr std::size_t BreiteEingabe = 18;
constexpr std::size_t BreiteGewinn = 6;
constexpr std::size_t BreiteSaldo = 11;
constexpr std::size_t BreiteEinsatz = 7;
constexpr std::size_t BreiteNeustart = 8;
// The last column is not filled up, but a long message is cut.
constexpr std::size_t BreiteMeldung = 70;

constexpr std::string_view Abstand = "  ";

}  // namespace

// The titles stand where the values do: right-aligned over numbers.
void Tabelle::Kopf()
{
    const auto rechts = [this](std::string_view titel, std::size_t breite) {
        aus_.Leerzeichen(breite - titel.size());
        aus_.Text(titel);
        aus_.Text(Abstand);
    };
    const auto links = [this](std::string_view titel, std::size_t breite) {
        aus_.Text(titel);
        aus_.Leerzeichen(breite - titel.size());
        aus_.Text(Abstand);
    };
    rechts("Zeile", BreiteZeile);
    rechts("Coup", BreiteCoup);
    links("Eingabe", BreiteEingabe);
    rechts("Gewinn", BreiteGewinn);
    rechts("Saldo", BreiteSaldo);
    rechts("Einsatz", BreiteEinsatz);
    links("Neustart", BreiteNeustart);
    aus_.Text("Satz / Meldung");
    aus_.Zeilenende();
}

void Tabelle::Zeile(std::int64_t nummer, std::string_view eingabe, const Ergebnis& ergebnis, const Spiel& spiel)
{
    // Coup number and win belong to a confirmed number only.
    const auto imCoup = [&](std::int64_t wert, std::size_t breite) {
        if (ergebnis.Coup)
            aus_.ZahlRechtsbuendig(wert, breite);
        else
            aus_.Leerzeichen(breite);
        aus_.Text(Abstand);
    };
    aus_.ZahlRechtsbuendig(nummer, BreiteZeile);
    aus_.Text(Abstand);
    imCoup(spiel.Stand.CoupZaehler, BreiteCoup);
    Zelle(aus_, eingabe, BreiteEingabe, true);
    aus_.Text(Abstand);
    imCoup(spiel.Stand.Gewinn, BreiteGewinn);
    aus_.ZahlRechtsbuendig(spiel.Stand.Endsaldo, BreiteSaldo);
    aus_.Text(Abstand);
    aus_.ZahlRechtsbuendig(spiel.Stand.EinsatzCoup, BreiteEinsatz);
    aus_.Text(Abstand);
    Neustarts(ergebnis.Neustarts);
    aus_.Text(Abstand);
    // A rejected line changes no bet, so its row has room for the message.
    if (!ergebnis.Angenommen)
        Zelle(aus_, ergebnis.Meldung, BreiteMeldung, false);
    else
        Satz(spiel.Anzeige);
    aus_.Zeilenende();
}

void Tabelle::Neustarts(const Coupbericht& neustarts)
{
    const std::pair<bool, std::string_view> regeln[] = {
        {neustarts.Neustartgrenze, "32"}, {neustarts.Verlustgrenze, "33"}, {neustarts.Gewinnstop, "34"}};
    std::size_t belegt = 0;
    for (const auto& [neugestartet, schritt] : regeln) {
        if (!neugestartet) continue;
        if (belegt > 0) {
            aus_.Zeichen('+');
            ++belegt;
        }
        aus_.Text(schritt);
        belegt += schritt.size();
    }
    aus_.Leerzeichen(BreiteNeustart - belegt);
}

void Tabelle::Satz(const Steuerelemente& anzeige)
{
    bool erste = true;
    for (int zahl = 0; zahl < AnzahlZahlen; ++zahl) {
        if (!anzeige.Feldmarken[zahl]) continue;
        if (!erste) aus_.Zeichen(' ');
        erste = false;
        aus_.Zahl(zahl);
    }
}

void Tabelle::Summe(const Bilanz& bilanz, const Spiel& spiel)
{
    aus_.Text("Summe: ");
    aus_.Zahl(bilanz.Coups);
    aus_.Text(" Coups, ");
    aus_.Zahl(bilanz.Abgelehnt);
    aus_.Text(" abgelehnt, Einsatz ");
    aus_.Zahl(bilanz.Eingesetzt);
    aus_.Text(", Gewinn ");
    aus_.Zahl(bilanz.Gewonnen);
    aus_.Text(", Endsaldo ");
    aus_.Zahl(spiel.Stand.Endsaldo);
    aus_.Text(", Neustarts: 32 Neustartgrenze ");
    aus_.Zahl(bilanz.Neustartgrenze);
    aus_.Text(", 33 Verlustgrenze ");
    aus_.Zahl(bilanz.Verlustgrenze);
    aus_.Text(", 34 Gewinnstop ");
    aus_.Zahl(bilanz.Gewinnstop);
    aus_.Zeilenende();
}

}  // namespace tarvello::replay
