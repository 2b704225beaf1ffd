/*
 * Turns a game and its displayed state into one line of JSON text, written through a cursor
 * straight into room reserved in the output. Beginn and Zeile both lead to Zustand, which works
 * out the room, writes the keys in a fixed order through the small helpers above it, and then
 * reports how far it got. The helpers share nothing but the cursor, so their call order is the
 * order of the text. Ende adds the statistics, when there are any, through a separate report
 * function.
 */
#include "bericht/jsonprotokoll.h"

#include <bit>
#include <cstdint>

#include "backtest/backtest.h"
#include "bericht/statistikbericht.h"
#include "rahmen/ausgabe.h"
#include "rahmen/cursor.h"

namespace tarvello::bericht {
namespace {

using rahmen::Cursor;

// Room for everything of a line but its free texts: 125 numbers of up to
// eleven characters with their commas, the keys and the captions.
constexpr std::size_t FesterTeil = 4096;
// A byte of a free text takes at most six in JSON ("\u001f").
constexpr std::size_t LaengsteMaskierung = 6;

// The name comes with its JSON quotes, so the caller copies it without escaping. The switch has no
// default: clWindowText and a value outside the enumeration both end at the return below it.
std::string_view Farbname(Farbe farbe)
{
    switch (farbe) {
    case Farbe::clRed: return "\"clRed\"";
    case Farbe::clBlack: return "\"clBlack\"";
    case Farbe::clLime: return "\"clLime\"";
    case Farbe::clWindowText: break;
    }
    return "\"clWindowText\"";
}

// Takes the byte unsigned: as a negative char, a byte of a multi-byte UTF-8 character would count
// as below 0x20 and be escaped.
bool MussMaskiertWerden(unsigned char c)
{
    return c < 0x20 || c == '"' || c == '\\';
}

// The escape for a character that JSON does not allow as it stands.
void Maskieren(Cursor& c, unsigned char zeichen)
{
    switch (zeichen) {
    case '"': c.Literal("\\\""); return;
    case '\\': c.Literal("\\\\"); return;
    case '\b': c.Literal("\\b"); return;
    case '\f': c.Literal("\\f"); return;
    case '\n': c.Literal("\\n"); return;
    case '\r': c.Literal("\\r"); return;
    case '\t': c.Literal("\\t"); return;
    default: break;
    }
    constexpr char hex[] = "0123456789abcdef";
    c.Literal("\\u00");
    c.Zeichen(hex[zeichen >> 4]);
    c.Zeichen(hex[zeichen & 0xF]);
}

// A JSON string. The text is valid UTF-8, so every byte from 0x20 on except
// the quote and the backslash may stand as it is; runs of them are copied
// in one piece.
void String(Cursor& c, std::string_view text)
{
    c.Zeichen('"');
    // Start of the run not yet copied. For a"b the quote at index 1 copies "a", writes the escape
    // and moves lauf to 2; the copy after the loop adds "b".
    std::size_t lauf = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto zeichen = static_cast<unsigned char>(text[i]);
        if (!MussMaskiertWerden(zeichen)) continue;
        c.Text(text.substr(lauf, i - lauf));
        Maskieren(c, zeichen);
        lauf = i + 1;
    }
    // When the last byte was escaped, lauf equals the size; substr allows that and gives an empty
    // rest.
    c.Text(text.substr(lauf));
    c.Zeichen('"');
}

// Keeps a missing text (null) apart from an empty one (two quotes).
void StringOderNull(Cursor& c, std::optional<std::string_view> text)
{
    if (text)
        String(c, *text);
    else
        c.Literal("null");
}

// A caption that shows a number or "--" needs no escapes.
void Caption(Cursor& c, const Zahltext& caption)
{
    if (caption.IstStrich()) {
        c.Literal("\"--\"");
        return;
    }
    // The number is put in quotes too, so a caption is a string in the JSON whether it shows a
    // number or the dash.
    c.Zeichen('"');
    c.Zahl(caption.Wert());
    c.Zeichen('"');
}

// Works for a container with size() and an index operator whose elements the cursor can write as
// numbers; an empty one gives [].
template <typename Feld>
void Zahlenfeld(Cursor& c, const Feld& werte)
{
    c.Zeichen('[');
    for (std::size_t i = 0; i < werte.size(); ++i) {
        if (i > 0) c.Zeichen(',');
        c.Zahl(werte[i]);
    }
    c.Zeichen(']');
}

// Every field of the game state by its name, in the order of its declaration.
void Spielstandobjekt(Cursor& c, const Spielstand& s)
{
    c.Literal("{\"Satzzahlen\":");
    Zahlenfeld(c, s.Satzzahlen);
    c.Literal(",\"Permanenz\":");
    Zahlenfeld(c, s.Permanenz);
    c.Literal(",\"EinsatzCoup\":");
    c.Zahl(s.EinsatzCoup);
    c.Literal(",\"Gewinn\":");
    c.Zahl(s.Gewinn);
    c.Literal(",\"Anfangssaldo\":");
    c.Zahl(s.Anfangssaldo);
    c.Literal(",\"MaxVerlust\":");
    c.Zahl(s.MaxVerlust);
    c.Literal(",\"Endsaldo\":");
    c.Zahl(s.Endsaldo);
    c.Literal(",\"CoupZaehler\":");
    c.Zahl(s.CoupZaehler);
    c.Literal(",\"Gesamteinsatz\":");
    c.Zahl(s.Gesamteinsatz);
    c.Literal(",\"Satzsignal7\":");
    c.Zahl(s.Satzsignal7);
    c.Literal(",\"Satzsignal6\":");
    c.Zahl(s.Satzsignal6);
    c.Literal(",\"Satzsignal5\":");
    c.Zahl(s.Satzsignal5);
    c.Literal(",\"Zwillingszaehler\":");
    Zahlenfeld(c, s.Zwillingszaehler);
    c.Literal(",\"EndsaldoOhneGewinn\":");
    c.Zahl(s.EndsaldoOhneGewinn);
    c.Literal(",\"Neustartgrenze\":");
    c.Zahl(s.Neustartgrenze);
    c.Literal(",\"Gewinnstop\":");
    c.Zahl(s.Gewinnstop);
    c.Literal(",\"Verlustgrenze\":");
    c.Zahl(s.Verlustgrenze);
    c.Literal(",\"EndsaldoInclGewinn\":");
    c.Zahl(s.EndsaldoInclGewinn);
    c.Zeichen('}');
}

// The marked numbers, ascending.
void Feldmarken(Cursor& c, const Feldmaske& marken)
{
    c.Zeichen('[');
    bool erste = true;
    // Each round writes the index of the lowest set bit and then clears that bit with bits & (bits
    // - 1). Bits 0, 3 and 5 set give [0,3,5]; an empty mask gives [].
    for (std::uint64_t bits = marken.Bits(); bits != 0; bits &= bits - 1) {
        if (!erste) c.Zeichen(',');
        erste = false;
        c.Zahl(std::countr_zero(bits));
    }
    c.Zeichen(']');
}

void Satzanzeige(Cursor& c, const Steuerelemente& anzeige)
{
    c.Zeichen('[');
    for (std::size_t zeile = 0; zeile < anzeige.Satzanzeige.size(); ++zeile) {
        if (zeile > 0) c.Zeichen(',');
        Caption(c, anzeige.Satzanzeige[zeile]);
    }
    c.Zeichen(']');
}

// Twelve pairs [caption, colour], top to bottom.
void Permanenzanzeige(Cursor& c, const Steuerelemente& anzeige)
{
    c.Zeichen('[');
    for (std::size_t zelle = 0; zelle < anzeige.Permanenzanzeige.size(); ++zelle) {
        if (zelle > 0) c.Zeichen(',');
        c.Zeichen('[');
        Caption(c, anzeige.Permanenzanzeige[zelle].Caption);
        c.Zeichen(',');
        c.Text(Farbname(anzeige.Permanenzanzeige[zelle].Schriftfarbe));
        c.Zeichen(']');
    }
    c.Zeichen(']');
}

void Wahrheitswert(Cursor& c, bool wert)
{
    if (wert)
        c.Literal("true");
    else
        c.Literal("false");
}

}  // namespace

void JsonProtokoll::Beginn(const Spiel& spiel)
{
    Zustand(spiel, std::nullopt, std::nullopt);
}

// The message is passed on only for a rejected line; an accepted one gets null, whatever Meldung
// holds. The line number is not used.
void JsonProtokoll::Zeile(std::int64_t, std::string_view eingabe, const Ergebnis& ergebnis, const Spiel& spiel)
{
    Zustand(spiel, eingabe, ergebnis.Angenommen ? std::nullopt : std::optional<std::string_view>(ergebnis.Meldung));
}

void JsonProtokoll::Ende(const backtest::Backtestergebnis& ergebnis)
{
    if (ergebnis.Statistikdaten) StatistikAlsJson(*ergebnis.Statistikdaten, aus_);
}

void JsonProtokoll::Zustand(const Spiel& spiel, std::optional<std::string_view> eingabe,
                            std::optional<std::string_view> meldung)
{
    const Steuerelemente& anzeige = spiel.Anzeige;
    // These are the four texts that go through String below. Another free text in the line has to
    // be added to this sum, or the reserved room no longer covers the worst case.
    const std::size_t freieTexte = (eingabe ? eingabe->size() : 0) + (meldung ? meldung->size() : 0) +
                                   anzeige.Label30.size() + anzeige.Edit1.size();
    // Reserves for the worst case, in which each byte needs an escape: free texts of 20 bytes
    // together ask for 4096 + 6 * 20 = 4216 bytes.
    Cursor c(aus_.Platz(FesterTeil + LaengsteMaskierung * freieTexte));

    c.Literal("{\"eingabe\":");
    StringOderNull(c, eingabe);
    c.Literal(",\"meldung\":");
    StringOderNull(c, meldung);
    c.Literal(",\"Spielstand\":");
    Spielstandobjekt(c, spiel.Stand);
    c.Literal(",\"Feldmarken\":");
    Feldmarken(c, anzeige.Feldmarken);
    c.Literal(",\"Satzanzeige\":");
    Satzanzeige(c, anzeige);
    c.Literal(",\"Permanenzanzeige\":");
    Permanenzanzeige(c, anzeige);
    // This literal opens the inner object and the one before Label30 closes it, so the two must be
    // changed together.
    c.Literal(",\"Spielauswahl\":{\"2/3 Gesetz\":");
    Wahrheitswert(c, spiel.Auswahl.ZweiDrittelGesetz);
    c.Literal(",\"Favoritenspiel\":");
    Wahrheitswert(c, spiel.Auswahl.Favoritenspiel);
    c.Literal("},\"Label30\":");
    String(c, anzeige.Label30);
    c.Literal(",\"Label32\":");
    Caption(c, anzeige.Label32);
    c.Literal(",\"Label36\":");
    Caption(c, anzeige.Label36);
    c.Literal(",\"Label39\":");
    Caption(c, anzeige.Label39);
    c.Literal(",\"Label99\":");
    Caption(c, anzeige.Label99);
    c.Literal(",\"Edit1\":");
    String(c, anzeige.Edit1);
    c.Literal("}\n");
    // The reserved room is an upper bound, so the output is told where the text really ends before
    // the line is declared finished.
    aus_.Bis(c.Ende());
    aus_.ZeileFertig();
}

}  // namespace tarvello::bericht
