/*
 * Writes the figures of a Statistik as aligned German text or as one line of JSON. Both forms have
 * the same two halves, the results of the system and the permanence of numbers, with a function
 * for each half and form. The text is laid out by Posten and Rechts, which pad by visible
 * characters. The JSON is built from JsonObjekt, whose lifetime sets the braces, so the scopes in
 * the code are the nesting of the output. A figure that is absent becomes a dash, a word or an
 * empty remark in the text and null in the JSON.
 */
#include "tools/statistikbericht.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "tools/ausgabe.h"
#include "tools/statistik.h"
#include "tools/zahlformat.h"

namespace tarvello::replay {
namespace {

// Counted in visible characters. The longest name passed to Posten, "Chi-Quadrat gegen einen
// fairen Kessel", has 37, which leaves one blank before the column of values.
constexpr std::size_t BreiteName = 38;
constexpr std::size_t BreiteWert = 12;
constexpr std::string_view Abstand = "   ";
// Three bytes in UTF-8 but one character on the screen, so it lines up only because the padding
// goes through Zeichen.
constexpr std::string_view Fehlt = "–";

// Columns of the table per number.
constexpr std::size_t BreiteZahl = 6;
constexpr std::size_t BreiteAnzahl = 12;
constexpr std::size_t BreiteAnteil = 10;
constexpr std::size_t BreiteSeit = 14;
constexpr std::size_t BreiteAbwesenheit = 22;

// Characters a terminal shows for UTF-8 text: every byte but the
// continuation bytes.
std::size_t Zeichen(std::string_view text)
{
    // Continuation bytes have the bit pattern 10xxxxxx, which the mask 0xC0 reduces to 0x80.
    // "längste" has 8 bytes and counts as 7.
    std::size_t anzahl = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++anzahl;
    return anzahl;
}

// Pads on the left. A text as wide as the column or wider goes out whole and pushes the rest of
// the line to the right; the test also keeps the unsigned subtraction from wrapping round.
void Rechts(Ausgabe& aus, std::string_view text, std::size_t breite)
{
    const std::size_t laenge = Zeichen(text);
    if (laenge < breite) aus.Leerzeichen(breite - laenge);
    aus.Text(text);
}

// One line of a block: "  name ……… value   remark".
void Posten(Ausgabe& aus, std::string_view name, std::string_view wert, std::string_view bemerkung = {})
{
    aus.Text("  ");
    aus.Text(name);
    const std::size_t laenge = Zeichen(name);
    if (laenge < BreiteName) aus.Leerzeichen(BreiteName - laenge);
    Rechts(aus, wert, BreiteWert);
    // Without a remark the line ends at the value, with no trailing blanks.
    if (!bemerkung.empty()) {
        aus.Text(Abstand);
        aus.Text(bemerkung);
    }
    aus.Zeilenende();
}

// Only an absent share becomes the dash; a share of 0 is a figure and is written as a percentage.
std::string ProzentOder(std::optional<double> anteil)
{
    return anteil ? Prozent(*anteil, 2) : std::string(Fehlt);
}

std::string Trefferbemerkung(const Statistik& s)
{
    // Only Trefferquote is tested, so FaireTrefferquote has to be present whenever Trefferquote
    // is.
    if (!s.Trefferquote()) return {};
    return Prozent(*s.Trefferquote(), 2) + " der Coups mit Einsatz; fairer Kessel bei diesen Einsätzen: " +
           Prozent(*s.FaireTrefferquote(), 2);
}

std::string Abstandsbemerkung(const Statistik& s)
{
    // Puts the sign into words and writes the amount without it: a distance of -1.5 is reported as
    // 1.5 standard errors "darunter". A distance of exactly 0 counts as "darüber".
    const auto abstand = s.AbstandZurBank();
    if (!abstand) return {};
    return "die Rendite liegt " + Dezimal(std::fabs(*abstand), 2) + " Standardfehler " +
           (*abstand >= 0 ? "darüber" : "darunter");
}

std::string Fallbemerkung(const Statistik::Fall& fall)
{
    // A depth of 0 means that there was no fall, and the remark stays empty. A fall from 40 after
    // coup 3 to 10 after coup 9 reads "von 40 nach Coup 3 auf 10 nach Coup 9".
    if (fall.Tiefe == 0) return {};
    // Coup 0 stands for the state before the first coup, hence the words "am Anfang" in place of a
    // number.
    const auto nach = [](std::int64_t coup) {
        return coup == 0 ? std::string("am Anfang") : "nach Coup " + Ganzzahl(coup);
    };
    return "von " + Ganzzahl(fall.Hoch) + " " + nach(fall.HochCoup) + " auf " + Ganzzahl(fall.Tief) + " " +
           nach(fall.TiefCoup);
}

void SystemAlsText(const Statistik& s, Ausgabe& aus)
{
    aus.Text("Statistik: Das System");
    aus.Zeilenende();
    Posten(aus, "Coups", Ganzzahl(s.Coups()));
    Posten(aus, "abgelehnte Eingaben", Ganzzahl(s.AbgelehnteEingaben()));
    Posten(aus, "Coups mit Einsatz", Ganzzahl(s.CoupsMitEinsatz()));
    Posten(aus, "Treffer (Gewinn 36)", Ganzzahl(s.Treffer()), Trefferbemerkung(s));
    Posten(aus, "Einsatz", Ganzzahl(s.Einsatz()));
    Posten(aus, "Gewinn", Ganzzahl(s.Gewinn()));
    Posten(aus, "Ergebnis (Gewinn - Einsatz)", Ganzzahl(s.Ergebnis()));
    // Return and standard error are tested separately: the one turns into a dash when absent, the
    // other into an empty remark.
    const auto fehler = s.Standardfehler();
    Posten(aus, "Rendite je Stück Einsatz", ProzentOder(s.Rendite()),
           fehler ? "Standardfehler " + Prozent(*fehler, 2) : std::string());
    Posten(aus, "Erwartung der Bank (-1/37)", Prozent(Statistik::Bankerwartung, 2), Abstandsbemerkung(s));
    Posten(aus, "Neustarts 32 Neustartgrenze", Ganzzahl(s.Neustarts().Neustartgrenze));
    Posten(aus, "Neustarts 33 Verlustgrenze", Ganzzahl(s.Neustarts().Verlustgrenze));
    Posten(aus, "Neustarts 34 Gewinnstop", Ganzzahl(s.Neustarts().Gewinnstop));
    Posten(aus, "tiefster Fall des Ergebnisses", Ganzzahl(s.TiefsterFall().Tiefe), Fallbemerkung(s.TiefsterFall()));
    // A streak of length 0 has no first coup, so the remark is left out.
    const std::int64_t serie = s.LaengsteSerieOhneTreffer();
    Posten(aus, "längste Serie ohne Treffer", Ganzzahl(serie),
           serie > 0 ? "Coups mit Einsatz, ab Coup " + Ganzzahl(s.LaengsteSerieOhneTrefferAb()) : std::string());
}

void ChiQuadratAlsText(const Statistik& s, Ausgabe& aus)
{
    // Three cases: without numbers the value is a dash; with too few the value is shown but p is
    // withheld; otherwise p stands beside it. PWert is dereferenced only in the last case and has
    // to be present whenever ChiQuadratAussagekraeftig holds. An expected count of 5 for each of
    // the 37 numbers takes 37 * 5 = 185 numbers.
    const auto chiQuadrat = s.ChiQuadrat();
    std::string bemerkung;
    if (!chiQuadrat)
        bemerkung = "keine Zahlen";
    else if (!s.ChiQuadratAussagekraeftig())
        bemerkung = "nicht aussagekräftig: unter " + std::to_string(Statistik::MindestzahlChiQuadrat) +
                    " Zahlen ist die erwartete Anzahl je Zahl kleiner als 5";
    else
        bemerkung = "36 Freiheitsgrade, p = " + Dezimal(*s.PWert(), 4);
    Posten(aus, "Chi-Quadrat gegen einen fairen Kessel", chiQuadrat ? Dezimal(*chiQuadrat, 2) : std::string(Fehlt),
           bemerkung);
}

void WiederholungAlsText(const Statistik& s, Ausgabe& aus)
{
    const Statistik::Wiederholung& w = s.LaengsteWiederholung();
    // Length 0 means that there is no series, so number and row are not shown.
    if (w.Laenge == 0) {
        Posten(aus, "längste Wiederholung einer Zahl", std::string(Fehlt));
        return;
    }
    // Sets the length found beside the mean number of series at least as long that a fair wheel
    // gives in as many coups, so that the reader can judge how unusual it is.
    Posten(aus, "längste Wiederholung einer Zahl", Ganzzahl(w.Laenge),
           "die " + std::to_string(w.Zahl) + " ab Zeile " + std::to_string(w.Zeile) + "; fairer Kessel: im Mittel " +
               Ungefaehr(Statistik::ErwarteteWiederholungen(w.Laenge, s.Coups())) + " Serien von " +
               std::to_string(w.Laenge) + " oder mehr in " + Ganzzahl(s.Coups()) + " Coups");
    // The verdict comes from Statistik; the JSON gives the same one as "erfassungsfehler".
    if (s.WiederholungVerdaechtig()) {
        aus.Text("  wahrscheinlich ein Erfassungsfehler: Zeile " + std::to_string(w.Zeile) + " prüfen");
        aus.Zeilenende();
    }
}

void ZahlenAlsText(const Statistik& s, Ausgabe& aus)
{
    Rechts(aus, "Zahl", BreiteZahl);
    Rechts(aus, "Anzahl", BreiteAnzahl);
    Rechts(aus, "Anteil", BreiteAnteil);
    Rechts(aus, "Coups seit", BreiteSeit);
    Rechts(aus, "längste Abwesenheit", BreiteAbwesenheit);
    aus.Zeilenende();
    for (int zahl = 0; zahl < AnzahlZahlen; ++zahl) {
        Rechts(aus, std::to_string(zahl), BreiteZahl);
        Rechts(aus, Ganzzahl(s.Anzahl(zahl)), BreiteAnzahl);
        // The share is worked out here: 27 hits in 1000 coups are 0.027, or 2.7 percent. Without
        // coups it would be 0 / 0, hence the dash.
        const std::string anteil =
            s.Coups() > 0 ? Prozent(static_cast<double>(s.Anzahl(zahl)) / static_cast<double>(s.Coups()), 2)
                          : std::string(Fehlt);
        Rechts(aus, anteil, BreiteAnteil);
        // A number that has not fallen has no distance at all, which differs from a distance of 0,
        // so it gets the word "nie".
        const auto seit = s.CoupsSeit(zahl);
        Rechts(aus, seit ? Ganzzahl(*seit) : std::string("nie"), BreiteSeit);
        Rechts(aus, Ganzzahl(s.LaengsteAbwesenheit(zahl)), BreiteAbwesenheit);
        aus.Zeilenende();
    }
}

void PermanenzAlsText(const Statistik& s, Ausgabe& aus)
{
    aus.Text("Statistik: Die Permanenz");
    aus.Zeilenende();
    Posten(aus, "Zahlen", Ganzzahl(s.Coups()), "erwartet je Zahl " + Dezimal(s.ErwarteteAnzahl(), 1));
    ChiQuadratAlsText(s, aus);
    WiederholungAlsText(s, aus);
    aus.Zeilenende();
    ZahlenAlsText(s, aus);
}

// --- JSON

class JsonObjekt {
public:
    // Opens the object, and the destructor closes it. A nested object must be gone before the
    // outer one writes its next key, or that key would land inside the nested braces.
    explicit JsonObjekt(Ausgabe& aus) : aus_(aus) { aus_.Zeichen('{'); }
    ~JsonObjekt() { aus_.Zeichen('}'); }
    // A copy would write a second closing brace when destroyed.
    JsonObjekt(const JsonObjekt&) = delete;
    JsonObjekt& operator=(const JsonObjekt&) = delete;

    // The key; the value follows. Keys here are plain ASCII.
    Ausgabe& Schluessel(std::string_view name)
    {
        // The comma goes before each key except the first, so none is left over at the end. The
        // name is written as it stands, without escaping.
        if (!erster_) aus_.Zeichen(',');
        erster_ = false;
        aus_.Zeichen('"');
        aus_.Text(name);
        aus_.Text("\":");
        return aus_;
    }
    void Zahl(std::string_view name, std::int64_t wert) { Schluessel(name).Zahl(wert); }
    // Callers with a plain double must wrap it in std::optional<double>. Unwrapped it would choose
    // the std::int64_t overload, a standard conversion being preferred to a user-defined one, and
    // -1/37 would come out as 0.
    void Zahl(std::string_view name, std::optional<double> wert) { Kommazahl(Schluessel(name), wert); }
    void Zahl(std::string_view name, std::optional<std::int64_t> wert)
    {
        Ausgabe& aus = Schluessel(name);
        if (wert) aus.Zahl(*wert); else aus.Text("null");
    }
    void Wahr(std::string_view name, bool wert) { Schluessel(name).Text(wert ? "true" : "false"); }

    // The shortest text that reads back as the same double; null for a
    // value that JSON cannot hold.
    static void Kommazahl(Ausgabe& aus, std::optional<double> wert)
    {
        if (!wert || !std::isfinite(*wert)) {
            aus.Text("null");
            return;
        }
        char text[32];
        // std::to_chars ignores the locale, so the decimal separator stays a point as JSON
        // demands. It adds no terminating zero, which is why the length is taken from `ende`.
        const auto [ende, fehler] = std::to_chars(text, text + sizeof text, *wert);
        (void)fehler;  // 32 characters hold every double
        aus.Text(std::string_view(text, static_cast<std::size_t>(ende - text)));
    }

private:
    Ausgabe& aus_;
    bool erster_ = true;
};

void SystemAlsJson(const Statistik& s, Ausgabe& aus)
{
    JsonObjekt o(aus);
    o.Zahl("coups", s.Coups());
    o.Zahl("abgelehnt", s.AbgelehnteEingaben());
    o.Zahl("coupsMitEinsatz", s.CoupsMitEinsatz());
    o.Zahl("treffer", s.Treffer());
    o.Zahl("trefferquote", s.Trefferquote());
    o.Zahl("trefferquoteFair", s.FaireTrefferquote());
    o.Zahl("einsatz", s.Einsatz());
    o.Zahl("gewinn", s.Gewinn());
    o.Zahl("ergebnis", s.Ergebnis());
    o.Zahl("rendite", s.Rendite());
    o.Zahl("standardfehler", s.Standardfehler());
    o.Zahl("bankerwartung", std::optional<double>(Statistik::Bankerwartung));
    o.Zahl("abstandInStandardfehlern", s.AbstandZurBank());
    {
        // The block around it ends the object before the outer one writes "tiefsterFall".
        JsonObjekt neustarts(o.Schluessel("neustarts"));
        neustarts.Zahl("32", s.Neustarts().Neustartgrenze);
        neustarts.Zahl("33", s.Neustarts().Verlustgrenze);
        neustarts.Zahl("34", s.Neustarts().Gewinnstop);
    }
    {
        const Statistik::Fall& f = s.TiefsterFall();
        JsonObjekt fall(o.Schluessel("tiefsterFall"));
        fall.Zahl("tiefe", f.Tiefe);
        fall.Zahl("hoch", f.Hoch);
        fall.Zahl("hochNachCoup", f.HochCoup);
        fall.Zahl("tief", f.Tief);
        fall.Zahl("tiefNachCoup", f.TiefCoup);
    }
    // Needs no block of its own as the last entry: locals are destroyed in reverse order, so
    // `serie` closes before `o`.
    JsonObjekt serie(o.Schluessel("laengsteSerieOhneTreffer"));
    serie.Zahl("coups", s.LaengsteSerieOhneTreffer());
    serie.Zahl("abCoup", s.LaengsteSerieOhneTrefferAb());
}

// Writes one array entry per number, so that the index is the number itself. A number without a
// value is written as null and keeps its place, otherwise the later ones would move up.
template <typename Wert>
void Feld(Ausgabe& aus, Wert wert)
{
    aus.Zeichen('[');
    for (int zahl = 0; zahl < AnzahlZahlen; ++zahl) {
        if (zahl > 0) aus.Zeichen(',');
        const std::optional<std::int64_t> w = wert(zahl);
        if (w) aus.Zahl(*w); else aus.Text("null");
    }
    aus.Zeichen(']');
}

void PermanenzAlsJson(const Statistik& s, Ausgabe& aus)
{
    JsonObjekt o(aus);
    o.Zahl("zahlen", s.Coups());
    o.Zahl("erwartetJeZahl", std::optional<double>(s.ErwarteteAnzahl()));
    // The lambda wraps the plain count because Feld expects an optional; only "coupsSeit" hands
    // one through that may be empty.
    Feld(o.Schluessel("anzahl"), [&](int z) { return std::optional<std::int64_t>(s.Anzahl(z)); });
    Feld(o.Schluessel("coupsSeit"), [&](int z) { return s.CoupsSeit(z); });
    Feld(o.Schluessel("laengsteAbwesenheit"),
         [&](int z) { return std::optional<std::int64_t>(s.LaengsteAbwesenheit(z)); });
    {
        JsonObjekt chi(o.Schluessel("chiQuadrat"));
        chi.Zahl("wert", s.ChiQuadrat());
        chi.Zahl("freiheitsgrade", std::int64_t{AnzahlZahlen - 1});
        // Withheld under the same condition as in the text, so that a p from too few numbers does
        // not appear, while "wert" is still given.
        chi.Zahl("p", s.ChiQuadratAussagekraeftig() ? s.PWert() : std::nullopt);
        chi.Wahr("aussagekraeftig", s.ChiQuadratAussagekraeftig());
    }
    const Statistik::Wiederholung& w = s.LaengsteWiederholung();
    JsonObjekt wiederholung(o.Schluessel("laengsteWiederholung"));
    wiederholung.Zahl("laenge", w.Laenge);
    // 0 is a number of the wheel, so without any series a 0 under "zahl" would read as a result;
    // null avoids that.
    const auto wennGefallen = [&](std::int64_t wert) {
        return w.Laenge > 0 ? std::optional<std::int64_t>(wert) : std::nullopt;
    };
    wiederholung.Zahl("zahl", wennGefallen(w.Zahl));
    wiederholung.Zahl("zeile", wennGefallen(w.Zeile));
    wiederholung.Zahl("erwartet", std::optional<double>(Statistik::ErwarteteWiederholungen(w.Laenge, s.Coups())));
    wiederholung.Wahr("erfassungsfehler", s.WiederholungVerdaechtig());
}

}  // namespace

// Starts with an empty line to set the statistics apart from what was written before, and puts
// another between the two halves.
void StatistikAlsText(const Statistik& statistik, Ausgabe& aus)
{
    aus.Zeilenende();
    SystemAlsText(statistik, aus);
    aus.Zeilenende();
    PermanenzAlsText(statistik, aus);
}

void StatistikAlsJson(const Statistik& statistik, Ausgabe& aus)
{
    {
        // The enclosing block makes both objects close, `inhalt` first and then `o`, before the
        // line end is written; without it the braces would follow on the next line.
        JsonObjekt o(aus);
        JsonObjekt inhalt(o.Schluessel("statistik"));
        // Each call writes a complete object and closes it before returning, so the next key
        // follows a finished value.
        SystemAlsJson(statistik, inhalt.Schluessel("system"));
        PermanenzAlsJson(statistik, inhalt.Schluessel("permanenz"));
    }
    aus.Zeilenende();
}

}  // namespace tarvello::replay
