/*
 * Presents the results of a simulation in two forms: a German text report with aligned labels, and
 * JSON for one session or for the whole run. The figures arrive finished in Auswertung and
 * Kennzahlen; here they are only formatted. The report goes line by line through Zeile and the
 * German number functions, while the JSON functions build their text in a string through
 * JsonObjekt. Nested JsonObjekt instances append to that same string, so an inner object has to be
 * closed before the outer one continues.
 */
#include "tools/simbericht.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "tools/ausgabe.h"

namespace tarvello::sim {
namespace {

// Both arrays are read with the same index as the restart counts, so the order of the rules has to
// agree in all of them.
constexpr std::array<std::string_view, 3> Regelnamen{"Neustartgrenze", "Verlustgrenze", "Gewinnstop"};
constexpr std::array<std::string_view, 3> Regelnummern{"32", "33", "34"};

// Decimal digits of a 128-bit integer, "-" before a negative one.
std::string Dezimal(Int128 wert)
{
    __extension__ using Ohne = unsigned __int128;
    // Negating in the unsigned type also works for the smallest 128-bit value, whose magnitude
    // does not fit the signed type.
    Ohne betrag = wert < 0 ? Ohne(0) - Ohne(wert) : Ohne(wert);
    std::string ziffern;
    // The body runs at least once, so that 0 gives "0" and not an empty text. Digits come out
    // lowest first and are therefore inserted at the front.
    do {
        ziffern.insert(ziffern.begin(), static_cast<char>('0' + static_cast<int>(betrag % 10)));
        betrag /= 10;
    } while (betrag != 0);
    if (wert < 0) ziffern.insert(ziffern.begin(), '-');
    return ziffern;
}

// Dots between groups of three digits of the integer part.
std::string Gruppiert(std::string_view ziffern)
{
    std::string text;
    // The sign is copied first and left out of the grouping, otherwise -123 would become "-.123".
    const std::size_t anfang = !ziffern.empty() && ziffern.front() == '-' ? 1 : 0;
    text.append(ziffern.substr(0, anfang));
    for (std::size_t i = anfang; i < ziffern.size(); ++i) {
        // A dot goes where the number of digits still to come is a multiple of three: 1234567 gets
        // one before the 2 and one before the 5, giving "1.234.567". The first test keeps a dot
        // from leading the number.
        if (i > anfang && (ziffern.size() - i) % 3 == 0) text.push_back('.');
        text.push_back(ziffern[i]);
    }
    return text;
}

std::string Prozent(double anteil, int nachkommastellen)
{
    // Takes a fraction, not a percentage: 0.125 with one decimal gives "12,5 %".
    return DeutscheZahl(100 * anteil, nachkommastellen) + " %";
}

// Characters of a UTF-8 text, for the alignment of the labels.
std::size_t Zeichenzahl(std::string_view text)
{
    std::size_t zeichen = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped, so "ü" counts once although it
    // takes two bytes.
    for (const char c : text) zeichen += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return zeichen;
}

// The figures of the report stand in one column after their labels.
constexpr std::size_t Beschriftungsbreite = 32;

void Zeile(replay::Ausgabe& aus, std::string_view beschriftung, const std::string& text)
{
    aus.Text(beschriftung);
    aus.Zeichen(':');
    // The 1 added is the colon. "Sitzungen" takes 10 characters with it and gets 22 blanks; the
    // limit of 31 leaves at least one blank after a label that is too long and keeps the
    // subtraction from wrapping.
    aus.Leerzeichen(Beschriftungsbreite - std::min(Beschriftungsbreite - 1, Zeichenzahl(beschriftung) + 1));
    aus.Text(text);
    aus.Zeilenende();
}

std::string Perzentiltext(const Kennzahlen& k)
{
    std::string text;
    for (std::size_t i = 0; i < k.Perzentile.size(); ++i) {
        if (i > 0) text += "  ";
        // Perzentile[i] belongs to Perzentilstufen[i]; the values are whole balances and need no
        // decimals.
        text += std::to_string(Kennzahlen::Perzentilstufen[i]) + " %: " + DeutscheGanzzahl(k.Perzentile[i]);
    }
    return text;
}

std::string Ertragstext(const Kennzahlen& k)
{
    const std::string haus = "Hausvorteil -1/37 = " + DeutscheZahl(Kennzahlen::Hausvorteil, 5);
    // Without any stake there is no yield to divide out, so the optional is empty and must not be
    // read; the house edge is still shown for comparison.
    if (!k.Ertrag) return "keiner, es wurde nie gesetzt (" + haus + ")";
    return DeutscheZahl(*k.Ertrag, 5) + " (95-%-Intervall " + DeutscheZahl(k.ErtragIntervall.Unten, 5) + " bis " +
           DeutscheZahl(k.ErtragIntervall.Oben, 5) + "; " + haus + ")";
}

std::string Neustarttext(const Kennzahlen& k)
{
    std::string text;
    for (std::size_t regel = 0; regel < Regelnamen.size(); ++regel) {
        text += regel == 0 ? "" : ", ";
        // The word "Regel" appears only with the first entry, so the list reads "... nach Regel 32
        // (Neustartgrenze), ... nach 33 (Verlustgrenze), ...".
        text += DeutscheZahl(k.NeustartsJeSitzung[regel], 2) + (regel == 0 ? " nach Regel " : " nach ") +
                std::string(Regelnummern[regel]) + " (" + std::string(Regelnamen[regel]) + ")";
    }
    return text;
}

// JSON pieces, in the order the keys are written.
class JsonObjekt {
public:
    // Opens the brace at once. The string is held by reference and has to outlive the object.
    explicit JsonObjekt(std::string& ziel) : ziel_(ziel) { ziel_ += '{'; }

    // Going through Dezimal keeps large totals exact, with neither rounding nor an exponent.
    void Ganzzahl(std::string_view name, Int128 wert) { Schluessel(name) += Dezimal(wert); }
    void Zahl(std::string_view name, double wert) { Gleitzahl(Schluessel(name), wert); }
    void Wahrheit(std::string_view name, bool wert) { Schluessel(name) += wert ? "true" : "false"; }
    void Null(std::string_view name) { Schluessel(name) += "null"; }
    void Paar(std::string_view name, double unten, double oben)
    {
        // Schluessel and Gleitzahl both return the target string, which lets the bracket, the
        // numbers and the comma be appended in sequence.
        Gleitzahl(Schluessel(name) += '[', unten) += ',';
        Gleitzahl(ziel_, oben) += ']';
    }
    // The start of a nested object, closed by its own Ende().
    std::string& Objekt(std::string_view name) { return Schluessel(name); }
    // Has to be called by hand, as there is no destructor that closes the brace; a forgotten call
    // leaves the JSON incomplete.
    void Ende() { ziel_ += '}'; }

    // Shortest text that reads back to the same double.
    static std::string& Gleitzahl(std::string& ziel, double wert)
    {
        char text[32];
        // to_chars does not depend on the locale, so the decimal separator is a point, as JSON
        // requires.
        const auto [ende, fehler] = std::to_chars(text, text + sizeof text, wert);
        (void)fehler;  // 32 characters hold every double
        return ziel.append(text, ende);
    }

private:
    std::string& Schluessel(std::string_view name)
    {
        // An opening brace at the end of the string means that this is the object's first key. Any
        // other ending means that a value precedes it, so no separate flag is needed, even across
        // nested objects. Names are written without escaping and must not contain quotes or
        // backslashes.
        if (ziel_.back() != '{') ziel_ += ',';
        ziel_ += '"';
        ziel_ += name;
        return ziel_ += "\":";
    }

    std::string& ziel_;
};

void NeustartObjekt(JsonObjekt& objekt, std::string_view name, const std::array<double, 3>& werte)
{
    // Takes over the string right after the key and its colon, so its opening brace becomes the
    // value of that key.
    JsonObjekt innen(objekt.Objekt(name));
    for (std::size_t regel = 0; regel < werte.size(); ++regel) innen.Zahl(Regelnummern[regel], werte[regel]);
    innen.Ende();
}

}  // namespace

std::string Spielnamen(const Spielauswahl& spiele)
{
    // The case of both games must come first, since either of the single tests below would also be
    // true for it.
    if (spiele.ZweiDrittelGesetz && spiele.Favoritenspiel) return "2/3 Gesetz und Favoritenspiel";
    if (spiele.ZweiDrittelGesetz) return "2/3 Gesetz";
    if (spiele.Favoritenspiel) return "Favoritenspiel";
    return "keines (es wird nie gesetzt)";
}

std::string DeutscheGanzzahl(Int128 wert)
{
    return Gruppiert(Dezimal(wert));
}

// Formats with a point first and then converts: 1234.5 with two decimals goes from "1234.50" to
// "1.234,50". Rounding is done by snprintf.
std::string DeutscheZahl(double wert, int nachkommastellen)
{
    char text[64];
    const int laenge = std::snprintf(text, sizeof text, "%.*f", nachkommastellen, wert);
    std::string_view ziffern(text, static_cast<std::size_t>(std::max(laenge, 0)));
    // No "-0,00" for a value that rounds to zero.
    if (ziffern.starts_with('-') && ziffern.find_first_not_of("-0.") == std::string_view::npos)
        ziffern.remove_prefix(1);
    // With zero decimals there is no point; substr then takes the whole text and no comma is
    // added.
    const std::size_t punkt = ziffern.find('.');
    std::string deutsch = Gruppiert(ziffern.substr(0, punkt));
    if (punkt != std::string_view::npos) deutsch += "," + std::string(ziffern.substr(punkt + 1));
    return deutsch;
}

// Writes the run's settings first, then an empty line and the results. The text stays in the
// output buffer until it is emptied there, and errors in writing surface as exceptions from
// Ausgabe.
void BerichtSchreiben(replay::Ausgabe& aus, const Laufbeschreibung& lauf, const Auswertung& a, const Kennzahlen& k)
{
    aus.Text("Tarvello-Simulation");
    aus.Zeilenende();
    Zeile(aus, "Sitzungen", DeutscheGanzzahl(lauf.Sitzungen) + " zu je " + DeutscheGanzzahl(lauf.Coups) +
                                " Coups (" + DeutscheGanzzahl(a.Coups) + " Coups)");
    Zeile(aus, "Spiele", Spielnamen(lauf.Spiele));
    Zeile(aus, "Anfangssaldo", DeutscheGanzzahl(a.Anfangssaldo) + " Stücke");
    // A seed that was drawn is shown with the option that repeats the run; one that was given
    // needs no such hint.
    Zeile(aus, "Seed", std::to_string(lauf.Seed) + (lauf.SeedGezogen ? " (gezogen; wiederholen mit --seed " +
                                                                           std::to_string(lauf.Seed) + ")"
                                                                     : ""));
    aus.Zeilenende();
    Zeile(aus, "Ergebnis je Sitzung", DeutscheZahl(k.MittleresErgebnis, 2) + " Stücke (Standardfehler " +
                                          DeutscheZahl(k.ErgebnisFehler, 2) + ")");
    Zeile(aus, "Endsaldo, Perzentile", Perzentiltext(k));
    Zeile(aus, "Sitzungen im Plus", Prozent(k.AnteilVorne, 1));
    Zeile(aus, "Sitzungen ausgeglichen", Prozent(k.AnteilGleich, 1));
    Zeile(aus, "Sitzungen im Minus", Prozent(k.AnteilHinten, 1));
    Zeile(aus, "Eingesetzt, gewonnen", DeutscheGanzzahl(a.Einsatz) + " und " + DeutscheGanzzahl(a.Gewinn) + " Stücke");
    Zeile(aus, "Ertrag je gesetztem Stück", Ertragstext(k));
    // The mean comes from the key figures and has a decimal, while the deepest fall is a single
    // session's whole number from the totals.
    Zeile(aus, "Tiefster Fall vom Höchststand", "im Mittel " + DeutscheZahl(k.MittlererFall, 1) +
                                                    " Stücke, am tiefsten " + DeutscheGanzzahl(a.SchlimmsterFall) +
                                                    " Stücke");
    Zeile(aus, "Neustarts je Sitzung", Neustarttext(k));
    Zeile(aus, "Ruin (Saldo ≤ " + DeutscheGanzzahl(lauf.Ruin) + ")",
          Prozent(k.AnteilRuiniert, 2) + " der Sitzungen (95-%-Intervall nach Wilson " +
              Prozent(k.RuinIntervall.Unten, 2) + " bis " + Prozent(k.RuinIntervall.Oben, 2) + ")");
}

// Appends one complete line to the text already in the string, so a caller can gather many
// sessions before writing them.
void SitzungAlsJson(std::string& ziel, const Sitzungsbilanz& s)
{
    JsonObjekt zeile(ziel);
    zeile.Ganzzahl("sitzung", s.Nummer);
    zeile.Ganzzahl("endsaldo", s.Endsaldo);
    zeile.Ganzzahl("ergebnis", s.Ergebnis());
    zeile.Ganzzahl("einsatz", s.Einsatz);
    zeile.Ganzzahl("gewinn", s.Gewinn);
    zeile.Ganzzahl("tiefster_fall", s.TiefsterFall);
    // Until its Ende, only this object may write; a call on zeile in between would put the key
    // inside "neustarts".
    JsonObjekt neustarts(zeile.Objekt("neustarts"));
    for (std::size_t regel = 0; regel < s.Neustarts.size(); ++regel)
        neustarts.Ganzzahl(Regelnummern[regel], s.Neustarts[regel]);
    neustarts.Ende();
    zeile.Wahrheit("ruiniert", s.Ruiniert);
    zeile.Ende();
    // The line end is added here because this function writes to a plain string and not through
    // Ausgabe.
    ziel += '\n';
}

void ZusammenfassungAlsJson(replay::Ausgabe& aus, const Laufbeschreibung& lauf, const Auswertung& a,
                            const Kennzahlen& k)
{
    std::string text;
    // The single outer key sets the summary apart from the session lines, which have "sitzung" and
    // the other values at the top level.
    JsonObjekt aussen(text);
    JsonObjekt z(aussen.Objekt("zusammenfassung"));
    z.Ganzzahl("sitzungen", lauf.Sitzungen);
    z.Ganzzahl("coups_je_sitzung", lauf.Coups);
    z.Ganzzahl("coups", a.Coups);
    z.Ganzzahl("seed", lauf.Seed);
    z.Wahrheit("2/3_gesetz", lauf.Spiele.ZweiDrittelGesetz);
    z.Wahrheit("favoritenspiel", lauf.Spiele.Favoritenspiel);
    z.Ganzzahl("anfangssaldo", a.Anfangssaldo);
    z.Zahl("ergebnis_mittel", k.MittleresErgebnis);
    z.Zahl("ergebnis_standardfehler", k.ErgebnisFehler);
    JsonObjekt perzentile(z.Objekt("endsaldo_perzentile"));
    // The percentile levels themselves serve as keys, so they are turned into text.
    for (std::size_t i = 0; i < k.Perzentile.size(); ++i)
        perzentile.Ganzzahl(std::to_string(Kennzahlen::Perzentilstufen[i]), k.Perzentile[i]);
    perzentile.Ende();
    z.Zahl("anteil_vorne", k.AnteilVorne);
    z.Zahl("anteil_gleich", k.AnteilGleich);
    z.Zahl("anteil_hinten", k.AnteilHinten);
    z.Ganzzahl("einsatz", a.Einsatz);
    z.Ganzzahl("gewinn", a.Gewinn);
    // The three keys are present in both branches, with null when nothing was ever staked, so a
    // reader finds the same set of keys in every summary.
    if (k.Ertrag) {
        z.Zahl("ertrag_je_stueck", *k.Ertrag);
        z.Zahl("ertrag_standardfehler", k.ErtragFehler);
        z.Paar("ertrag_intervall", k.ErtragIntervall.Unten, k.ErtragIntervall.Oben);
    } else {
        z.Null("ertrag_je_stueck");
        z.Null("ertrag_standardfehler");
        z.Null("ertrag_intervall");
    }
    z.Zahl("hausvorteil", Kennzahlen::Hausvorteil);
    z.Zahl("tiefster_fall_mittel", k.MittlererFall);
    z.Ganzzahl("tiefster_fall_max", a.SchlimmsterFall);
    NeustartObjekt(z, "neustarts_je_sitzung", k.NeustartsJeSitzung);
    z.Ganzzahl("ruin_grenze", lauf.Ruin);
    z.Ganzzahl("ruiniert", a.Ruiniert);
    z.Zahl("ruin_anteil", k.AnteilRuiniert);
    z.Paar("ruin_intervall", k.RuinIntervall.Unten, k.RuinIntervall.Oben);
    // Closed from the inside out: first the summary, then the object around it.
    z.Ende();
    aussen.Ende();
    // The text is handed over in one piece, and Zeilenende completes it as one line of JSON.
    aus.Text(text);
    aus.Zeilenende();
}

}  // namespace tarvello::sim
