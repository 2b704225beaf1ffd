/*
 * Writes one JSON object for each call of Zeile, straight into the output buffer without building
 * a document first. Zeile fixes the order of the keys and calls one helper per section. The
 * helpers write their own key, except Spielstandobjekt, and none of them writes a comma around its
 * section, so Zeile has to put the commas between them. Texts go through String, which does the
 * escaping.
 */
#include "tools/jsonprotokoll.h"

#include <utility>

#include "tools/ausgabe.h"

namespace tarvello::replay {
namespace {

std::string_view Farbname(Farbe farbe)
{
    switch (farbe) {
    case Farbe::clRed: return "clRed";
    case Farbe::clBlack: return "clBlack";
    case Farbe::clLime: return "clLime";
    // The window's default colour shares the return after the switch, so the function also has a
    // result for a value outside the enumeration.
    case Farbe::clWindowText: break;
    }
    return "clWindowText";
}

// The parameter is unsigned because bytes from 0x80 on would be negative in a signed char and
// would pass for control characters.
bool MussMaskiertWerden(unsigned char c)
{
    return c < 0x20 || c == '"' || c == '\\';
}

// The escape for a character that JSON does not allow as it stands.
void Maskieren(Ausgabe& aus, unsigned char c)
{
    // JSON has short escapes for these characters; the remaining control characters take the
    // numeric form below.
    switch (c) {
    case '"': aus.Text("\\\""); return;
    case '\\': aus.Text("\\\\"); return;
    case '\b': aus.Text("\\b"); return;
    case '\f': aus.Text("\\f"); return;
    case '\n': aus.Text("\\n"); return;
    case '\r': aus.Text("\\r"); return;
    case '\t': aus.Text("\\t"); return;
    default: break;
    }
    constexpr char hex[] = "0123456789abcdef";
    aus.Text("\\u00");
    aus.Zeichen(hex[c >> 4]);
    aus.Zeichen(hex[c & 0xF]);
}

}  // namespace

void JsonProtokoll::Zeile(const Spiel& spiel, std::optional<std::string_view> eingabe,
                          std::optional<std::string_view> meldung)
{
    const Steuerelemente& anzeige = spiel.Anzeige;
    aus_.Zeichen('{');
    Schluessel("eingabe");
    // null says that there was no input line at all, which differs from an empty line, written as
    // "".
    if (eingabe) String(*eingabe); else aus_.Text("null");
    aus_.Zeichen(',');
    Schluessel("meldung");
    if (meldung) String(*meldung); else aus_.Text("null");
    aus_.Zeichen(',');
    Schluessel("Spielstand");
    Spielstandobjekt(spiel.Stand);
    aus_.Zeichen(',');
    Feldmarken(anzeige);
    aus_.Zeichen(',');
    Satzanzeige(anzeige);
    aus_.Zeichen(',');
    Permanenzanzeige(anzeige);
    aus_.Zeichen(',');
    Spielauswahlobjekt(spiel.Auswahl);
    // Each pair holds its own copy of the text as a std::string, so the loop below does not depend
    // on how long the results of Text() live.
    const std::pair<std::string_view, std::string> texte[] = {
        {"Label30", anzeige.Label30}, {"Label32", anzeige.Label32.Text()}, {"Label36", anzeige.Label36.Text()},
        {"Label39", anzeige.Label39.Text()}, {"Label99", anzeige.Label99.Text()}, {"Edit1", anzeige.Edit1},
    };
    for (const auto& [name, text] : texte) {
        aus_.Zeichen(',');
        Schluessel(name);
        String(text);
    }
    aus_.Zeichen('}');
    // Zeilenende drops blanks at the end of a line, but here the line ends in a brace, so no
    // content is lost. This is also the point where a full buffer gets written.
    aus_.Zeilenende();
}

// Writes the key and its colon only; the comma before it is left to the caller, since the first
// key of an object has none.
void JsonProtokoll::Schluessel(std::string_view name)
{
    String(name);
    aus_.Zeichen(':');
}

// A JSON string. The text is valid UTF-8, so every byte from 0x20 on except
// the quote and the backslash may stand as it is; runs of them are copied
// in one piece.
void JsonProtokoll::String(std::string_view text)
{
    aus_.Zeichen('"');
    // Start of the run not yet written. For a"b the quote at index 1 first writes the run "a",
    // then its escape, and moves the start to 2; the "b" follows after the loop.
    std::size_t lauf = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!MussMaskiertWerden(c)) continue;
        aus_.Text(text.substr(lauf, i - lauf));
        Maskieren(aus_, c);
        lauf = i + 1;
    }
    aus_.Text(text.substr(lauf));
    aus_.Zeichen('"');
}

// Works for any range whose elements convert to a 64-bit integer; an empty one gives [].
template <typename Feld>
void JsonProtokoll::Zahlenfeld(const Feld& werte)
{
    aus_.Zeichen('[');
    bool erstes = true;
    for (const auto wert : werte) {
        if (!erstes) aus_.Zeichen(',');
        erstes = false;
        aus_.Zahl(wert);
    }
    aus_.Zeichen(']');
}

// Every field of the game state by its name, in the order of its declaration.
void JsonProtokoll::Spielstandobjekt(const Spielstand& s)
{
    aus_.Zeichen('{');
    Schluessel("Satzzahlen");
    Zahlenfeld(s.Satzzahlen);
    aus_.Zeichen(',');
    Schluessel("Permanenz");
    Zahlenfeld(s.Permanenz);
    // The scalar fields stand in two tables because the array Zwillingszaehler is declared between
    // them and the log keeps that order. A new field belongs at its place in the declaration.
    const std::pair<std::string_view, std::int32_t> vorZwillingen[] = {
        {"EinsatzCoup", s.EinsatzCoup},     {"Gewinn", s.Gewinn},
        {"Anfangssaldo", s.Anfangssaldo},   {"MaxVerlust", s.MaxVerlust},
        {"Endsaldo", s.Endsaldo},           {"CoupZaehler", s.CoupZaehler},
        {"Gesamteinsatz", s.Gesamteinsatz}, {"Satzsignal7", s.Satzsignal7},
        {"Satzsignal6", s.Satzsignal6},     {"Satzsignal5", s.Satzsignal5},
    };
    for (const auto& [name, wert] : vorZwillingen) {
        aus_.Zeichen(',');
        Schluessel(name);
        aus_.Zahl(wert);
    }
    aus_.Zeichen(',');
    Schluessel("Zwillingszaehler");
    Zahlenfeld(s.Zwillingszaehler);
    const std::pair<std::string_view, std::int32_t> nachZwillingen[] = {
        {"EndsaldoOhneGewinn", s.EndsaldoOhneGewinn}, {"Neustartgrenze", s.Neustartgrenze},
        {"Gewinnstop", s.Gewinnstop},                 {"Verlustgrenze", s.Verlustgrenze},
        {"EndsaldoInclGewinn", s.EndsaldoInclGewinn},
    };
    for (const auto& [name, wert] : nachZwillingen) {
        aus_.Zeichen(',');
        Schluessel(name);
        aus_.Zahl(wert);
    }
    aus_.Zeichen('}');
}

// The marked numbers, ascending.
void JsonProtokoll::Feldmarken(const Steuerelemente& anzeige)
{
    Schluessel("Feldmarken");
    aus_.Zeichen('[');
    // The index cannot decide about the comma, because the first marked number need not be 0:
    // marks on 5 and 17 give [5,17].
    bool erste = true;
    for (int zahl = 0; zahl < AnzahlZahlen; ++zahl) {
        if (!anzeige.Feldmarken[zahl]) continue;
        if (!erste) aus_.Zeichen(',');
        erste = false;
        aus_.Zahl(zahl);
    }
    aus_.Zeichen(']');
}

void JsonProtokoll::Satzanzeige(const Steuerelemente& anzeige)
{
    Schluessel("Satzanzeige");
    aus_.Zeichen('[');
    for (std::size_t zeile = 0; zeile < anzeige.Satzanzeige.size(); ++zeile) {
        // Every row is written, also an empty one as "", so here the index is enough to place the
        // commas and a position in the array names the row.
        if (zeile > 0) aus_.Zeichen(',');
        String(anzeige.Satzanzeige[zeile].Text());
    }
    aus_.Zeichen(']');
}

// Twelve pairs [caption, colour], top to bottom.
void JsonProtokoll::Permanenzanzeige(const Steuerelemente& anzeige)
{
    Schluessel("Permanenzanzeige");
    aus_.Zeichen('[');
    for (std::size_t zelle = 0; zelle < anzeige.Permanenzanzeige.size(); ++zelle) {
        if (zelle > 0) aus_.Zeichen(',');
        aus_.Zeichen('[');
        String(anzeige.Permanenzanzeige[zelle].Caption.Text());
        aus_.Zeichen(',');
        String(Farbname(anzeige.Permanenzanzeige[zelle].Schriftfarbe));
        aus_.Zeichen(']');
    }
    aus_.Zeichen(']');
}

void JsonProtokoll::Spielauswahlobjekt(const Spielauswahl& auswahl)
{
    Schluessel("Spielauswahl");
    // The names are constants without characters to escape, so they are written as finished text
    // instead of through String. A slash may stand unescaped in JSON.
    aus_.Text("{\"2/3 Gesetz\":");
    aus_.Text(auswahl.ZweiDrittelGesetz ? "true" : "false");
    aus_.Text(",\"Favoritenspiel\":");
    aus_.Text(auswahl.Favoritenspiel ? "true" : "false");
    aus_.Zeichen('}');
}

}  // namespace tarvello::replay
