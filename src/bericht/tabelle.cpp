#include "bericht/tabelle.h"

#include <bit>
#include <cstdint>
#include <string_view>
#include <utility>

#include "backtest/backtest.h"
#include "bericht/statistikbericht.h"
#include "rahmen/ausgabe.h"
#include "rahmen/cursor.h"
#include "rahmen/terminaltext.h"

namespace tarvello::bericht {
namespace {

using rahmen::Ausgabe;
using rahmen::Cursor;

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

// Room for a row but a long or unusual entry and the message, which their
// cells write themselves: the numbers, a short entry, the restart rules and
// up to 37 bet numbers, with the cursor's overhang.
constexpr std::size_t Zeilenraum = 320;

// Coup number and win belong to a confirmed number only.
void ImCoup(Cursor& c, const Ergebnis& ergebnis, std::int64_t wert, std::size_t breite)
{
    if (ergebnis.Coup)
        c.ZahlRechtsbuendig(wert, breite);
    else
        c.Leerzeichen(breite);
    c.Literal("  ");
}

// The rules that restarted, joined by "+".
void Neustarts(Cursor& c, const Coupbericht& neustarts)
{
    const std::pair<bool, std::string_view> regeln[] = {
        {neustarts.Neustartgrenze, "32"}, {neustarts.Verlustgrenze, "33"}, {neustarts.Gewinnstop, "34"}};
    std::size_t belegt = 0;
    for (const auto& [neugestartet, schritt] : regeln) {
        if (!neugestartet) continue;
        if (belegt > 0) {
            c.Zeichen('+');
            ++belegt;
        }
        c.Text(schritt);
        belegt += schritt.size();
    }
    c.Leerzeichen(BreiteNeustart - belegt);
}

// The numbers bet next, ascending: the marked bits from the lowest up.
void Satz(Cursor& c, const Feldmaske& marken)
{
    bool erste = true;
    for (std::uint64_t bits = marken.Bits(); bits != 0; bits &= bits - 1) {
        if (!erste) c.Zeichen(' ');
        erste = false;
        c.Zahl(std::countr_zero(bits));
    }
}

// The entry's cell. A short entry of plain characters, as nearly every
// number is, goes straight through the cursor.
void Eingabezelle(Ausgabe& aus, Cursor& c, std::string_view eingabe)
{
    if (eingabe.size() <= BreiteEingabe && rahmen::IstSchlichtesAscii(eingabe)) {
        c.Text(eingabe);
        c.Leerzeichen(BreiteEingabe - eingabe.size());
        return;
    }
    aus.Bis(c.Ende());
    rahmen::Zelle(aus, eingabe, BreiteEingabe, true);
    c = Cursor(aus.Platz(Zeilenraum));
}

}  // namespace

// The titles stand where the values do: right-aligned over numbers.
void Tabelle::Beginn(const Spiel&)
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
    Cursor c(aus_.Platz(Zeilenraum));
    c.ZahlRechtsbuendig(nummer, BreiteZeile);
    c.Literal("  ");
    ImCoup(c, ergebnis, spiel.Stand.CoupZaehler, BreiteCoup);
    Eingabezelle(aus_, c, eingabe);
    c.Literal("  ");
    ImCoup(c, ergebnis, spiel.Stand.Gewinn, BreiteGewinn);
    c.ZahlRechtsbuendig(spiel.Stand.Endsaldo, BreiteSaldo);
    c.Literal("  ");
    c.ZahlRechtsbuendig(spiel.Stand.EinsatzCoup, BreiteEinsatz);
    c.Literal("  ");
    Neustarts(c, ergebnis.Neustarts);
    c.Literal("  ");
    // A rejected line changes no bet, so its row has room for the message.
    if (ergebnis.Angenommen) {
        Satz(c, spiel.Anzeige.Feldmarken);
        aus_.Bis(c.Ende());
    } else {
        aus_.Bis(c.Ende());
        rahmen::Zelle(aus_, ergebnis.Meldung, BreiteMeldung, false);
    }
    aus_.Zeilenende();
}

void Tabelle::Ende(const backtest::Backtestergebnis& ergebnis)
{
    Summe(ergebnis.Summen, ergebnis.Endsaldo);
    if (ergebnis.Statistikdaten) StatistikAlsText(*ergebnis.Statistikdaten, aus_);
}

void Tabelle::Summe(const backtest::Bilanz& bilanz, std::int32_t endsaldo)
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
    aus_.Zahl(endsaldo);
    aus_.Text(", Neustarts: 32 Neustartgrenze ");
    aus_.Zahl(bilanz.Neustarts.Neustartgrenze);
    aus_.Text(", 33 Verlustgrenze ");
    aus_.Zahl(bilanz.Neustarts.Verlustgrenze);
    aus_.Text(", 34 Gewinnstop ");
    aus_.Zahl(bilanz.Neustarts.Gewinnstop);
    aus_.Zeilenende();
}

}  // namespace tarvello::bericht
