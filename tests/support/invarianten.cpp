/*
 * Rules are checked by small functions that read the game and append a sentence to the caller's
 * list when something is off; none of them stops at a finding, so one pass can report several.
 * JederzeitVerletzt and NachCoupVerletzt run these checks in a fixed order. Unterschiede instead
 * feeds two states part by part into a Vergleich, which gathers the names of those that differ.
 * BefehlVerletzt picks between the two ways by the command's result: a rejected command is judged
 * by comparing before and after, an accepted one by the rules on the state after it.
 */
#include "support/invarianten.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

namespace tarvello::invarianten {
namespace {

using Liste = std::vector<std::string>;

std::string Text(std::int32_t wert)
{
    return std::to_string(wert);
}

// What the history column shows for a slot: its number, or "--" for an
// empty slot and for values above the wheel. Written out here rather than
// taken from the engine, so that the check stays independent of it.
std::string CaptionDesSlots(std::int32_t wert)
{
    // Leer itself and everything above it give the same "--". Below Leer the number is written
    // without padding, so 7 must appear as "7" and a negative value with its minus sign.
    return wert >= Leer ? "--" : Text(wert);
}

void GewinnPruefen(const Spielstand& stand, Liste& verletzt)
{
    if (stand.Gewinn != 0 && stand.Gewinn != 36)
        verletzt.push_back("Gewinn is " + Text(stand.Gewinn) + ", not 0 or 36");
}

void SignalePruefen(const Spielstand& stand, Liste& verletzt)
{
    // The pairs hold copies of the values, and the name goes into the message only.
    const std::array<std::pair<std::string_view, std::int32_t>, 3> signale{{
        {"Satzsignal5", stand.Satzsignal5},
        {"Satzsignal6", stand.Satzsignal6},
        {"Satzsignal7", stand.Satzsignal7},
    }};
    for (const auto& [name, wert] : signale)
        if (wert != 0 && wert != 1)
            verletzt.push_back(std::string(name) + " is " + Text(wert) + ", not 0 or 1");
    // Seven different numbers are also six and five different numbers.
    if (stand.Satzsignal7 == 1 && stand.Satzsignal6 != 1)
        verletzt.push_back("Satzsignal7 is set without Satzsignal6");
    // Both nesting tests look for exactly 1. With Satzsignal7 = 1 and Satzsignal6 = 2 the list
    // gets two sentences, one for the value 2 and one for the missing Satzsignal6.
    if (stand.Satzsignal6 == 1 && stand.Satzsignal5 != 1)
        verletzt.push_back("Satzsignal6 is set without Satzsignal5");
}

void EinsatzPruefen(const Spiel& spiel, Liste& verletzt)
{
    const std::int32_t einsatz = spiel.Stand.EinsatzCoup;
    int markiert = 0;
    // A marked cell adds 1, so the sum is the number of marked cells.
    for (int zahl = 0; zahl < AnzahlZahlen; ++zahl) markiert += spiel.Anzeige.Feldmarken[zahl];
    // The range and the count are tested separately: EinsatzCoup = 40 with 3 marked cells breaks
    // both and gives two sentences. The 37 in the message is a literal and has to be kept in step
    // with AnzahlZahlen.
    if (einsatz < 0 || einsatz > AnzahlZahlen)
        verletzt.push_back("EinsatzCoup is " + Text(einsatz) + ", outside 0 to 37");
    if (einsatz != markiert)
        verletzt.push_back("EinsatzCoup is " + Text(einsatz) + " but " + std::to_string(markiert) +
                           " cells are marked");
}

void ZwillingszaehlerPruefen(const Spielstand& stand, Liste& verletzt)
{
    for (int zahl = 0; zahl < AnzahlZahlen; ++zahl)
        if (stand.Zwillingszaehler[zahl] != 0)
            verletzt.push_back("Zwillingszaehler[" + Text(zahl) + "] is " +
                               Text(stand.Zwillingszaehler[zahl]));
}

// Label2 (cell 0) shows slot 1, Label13 (cell 11) slot 12.
void PermanenzanzeigePruefen(const Spiel& spiel, Liste& verletzt)
{
    const auto& spalte = spiel.Anzeige.Permanenzanzeige;
    for (std::size_t zelle = 0; zelle < spalte.size(); ++zelle) {
        // The column's own size sets how many slots are read, so the history needs at least one
        // slot more than the column has cells.
        const std::int32_t wert = spiel.Stand.Permanenz[zelle + 1];
        const std::string caption = spalte[zelle].Caption.Text();
        // The message adds the raw value, because a "--" alone does not tell which value the slot
        // holds.
        if (caption != CaptionDesSlots(wert))
            verletzt.push_back("Label" + std::to_string(zelle + 2) + " shows \"" + caption +
                               "\" for slot " + std::to_string(zelle + 1) + " holding " + Text(wert));
    }
}

// Entry n of the snapshot is n exactly when cell n is marked, Leer otherwise.
void SatzzahlenPruefen(const Spiel& spiel, Liste& verletzt)
{
    for (int zahl = 0; zahl < AnzahlZahlen; ++zahl) {
        const std::int32_t eintrag = spiel.Stand.Satzzahlen[zahl];
        const bool markiert = spiel.Anzeige.Feldmarken[zahl];
        // An entry that is neither its index nor Leer is reported only as such; the comparison
        // with the mark would have no meaning for it. For number 5, an entry of 5 with an unmarked
        // cell gives "is bet but not marked", and Leer with a marked cell "is marked but not bet".
        if (eintrag != zahl && eintrag != Leer)
            verletzt.push_back("Satzzahlen[" + Text(zahl) + "] is " + Text(eintrag) +
                               ", not its index or Leer");
        else if (markiert != (eintrag == zahl))
            verletzt.push_back("number " + Text(zahl) +
                               (markiert ? " is marked but not bet" : " is bet but not marked"));
    }
}

// The history keeps, as it moves, which numbers stand exactly twice in
// slots 1 to 24 (the favourites game's bet); counted afresh here.
void ZwillingePruefen(const Spielstand& stand, Liste& verletzt)
{
    // The braces set all counts to zero before the slots are added up.
    std::array<int, AnzahlZahlen> anzahl{};
    for (std::size_t slot = 1; slot <= 24; ++slot) {
        const std::int32_t wert = stand.Permanenz[slot];
        // The value serves as an index here, so anything outside the numbers, such as Leer in an
        // empty slot, has to be skipped or it would write past the array.
        if (wert >= 0 && wert < AnzahlZahlen) ++anzahl[static_cast<std::size_t>(wert)];
    }
    for (int zahl = 0; zahl < AnzahlZahlen; ++zahl) {
        // Bit n of the mask answers for number n. If 17 stands in slots 3 and 20, its count is 2
        // and bit 17 must be set; with a third 17 in slot 24 the bit must be clear again.
        const bool zweimal = (stand.Permanenz.ZweimalImFenster() >> zahl) & 1u;
        if (zweimal != (anzahl[static_cast<std::size_t>(zahl)] == 2))
            verletzt.push_back("number " + Text(zahl) + " stands " + Text(anzahl[static_cast<std::size_t>(zahl)]) +
                               " times in slots 1 to 24, but the history's count says " +
                               (zweimal ? "twice" : "otherwise"));
    }
}

void PermanenzPruefen(const Spielstand& stand, Liste& verletzt)
{
    if (stand.Permanenz[0] != stand.Permanenz[1])
        verletzt.push_back("Permanenz slot 0 holds " + Text(stand.Permanenz[0]) + " but slot 1 holds " +
                           Text(stand.Permanenz[1]));
}

// Subtracting as unsigned keeps an overflow defined, where a signed subtraction would be undefined
// behaviour. An Anfangssaldo of -2147483648 less a Gesamteinsatz of 1 gives 2147483647.
void EndsaldoPruefen(const Spielstand& stand, Liste& verletzt)
{
    // The balance wraps as 32-bit two's complement does.
    const auto erwartet = static_cast<std::int32_t>(static_cast<std::uint32_t>(stand.Anfangssaldo) -
                                                    static_cast<std::uint32_t>(stand.Gesamteinsatz));
    if (stand.Endsaldo != erwartet)
        verletzt.push_back("Endsaldo is " + Text(stand.Endsaldo) + " but Anfangssaldo - Gesamteinsatz is " +
                           Text(erwartet));
}

// The parts of the game that are sequences of numbers or cells: the arrays
// and the engine's compact records that make their elements when read.
template <class T>
struct IstArray : std::false_type {};
// Matches std::array of whatever element type and length; other types fall back to the false case
// above.
template <class T, std::size_t N>
struct IstArray<std::array<T, N>> : std::true_type {};

// A type without begin() makes the second half false instead of failing to compile, so plain
// numbers can be tested against the concept too.
template <class T>
concept Elementweise = IstArray<T>::value || std::same_as<decltype(std::declval<const T&>().begin()), Werteiterator<T>>;

// Collects the names of the parts that differ.
class Vergleich {
public:
    // Takes the parts that are not sequences and compares them whole. For a sequence both
    // overloads fit, and the constrained one below wins. Only operator== is asked of the type.
    template <class T>
    void Feld(const std::string& name, const T& vorher, const T& nachher)
    {
        if (!(vorher == nachher)) unterschiede_.push_back(name);
    }

    // One entry per sequence, with the indices that differ: "Stand.Permanenz[0, 1, 5]".
    template <class Folge>
        requires Elementweise<Folge>
    void Feld(const std::string& name, const Folge& vorher, const Folge& nachher)
    {
        // Stays empty while no element differs, which also decides whether a comma is due and
        // whether the part is reported at all.
        std::string indizes;
        // Both sides are read up to the size of `vorher`, so they must have equally many elements.
        for (std::size_t i = 0; i < vorher.size(); ++i)
            if (!(vorher[i] == nachher[i])) indizes += (indizes.empty() ? "" : ", ") + std::to_string(i);
        if (!indizes.empty()) unterschiede_.push_back(name + "[" + indizes + "]");
    }

    // Moves the list out, hence callable only on an rvalue: the caller writes
    // std::move(v).Ergebnis() and is done with v.
    Liste Ergebnis() && { return std::move(unterschiede_); }

private:
    Liste unterschiede_;
};

// `a` is the state before, `b` the one after. The order of the calls is the order of the names in
// the result. A new field of Spielstand belongs here as well: the catch-all in Unterschiede speaks
// up only when no named part differs, so otherwise the field goes unmentioned beside another
// change.
void StandVergleichen(Vergleich& v, const Spielstand& a, const Spielstand& b)
{
    v.Feld("Stand.Satzzahlen", a.Satzzahlen, b.Satzzahlen);
    v.Feld("Stand.Permanenz", a.Permanenz, b.Permanenz);
    v.Feld("Stand.EinsatzCoup", a.EinsatzCoup, b.EinsatzCoup);
    v.Feld("Stand.Gewinn", a.Gewinn, b.Gewinn);
    v.Feld("Stand.Anfangssaldo", a.Anfangssaldo, b.Anfangssaldo);
    v.Feld("Stand.MaxVerlust", a.MaxVerlust, b.MaxVerlust);
    v.Feld("Stand.Endsaldo", a.Endsaldo, b.Endsaldo);
    v.Feld("Stand.CoupZaehler", a.CoupZaehler, b.CoupZaehler);
    v.Feld("Stand.Gesamteinsatz", a.Gesamteinsatz, b.Gesamteinsatz);
    v.Feld("Stand.Satzsignal7", a.Satzsignal7, b.Satzsignal7);
    v.Feld("Stand.Satzsignal6", a.Satzsignal6, b.Satzsignal6);
    v.Feld("Stand.Satzsignal5", a.Satzsignal5, b.Satzsignal5);
    v.Feld("Stand.Zwillingszaehler", a.Zwillingszaehler, b.Zwillingszaehler);
    v.Feld("Stand.EndsaldoOhneGewinn", a.EndsaldoOhneGewinn, b.EndsaldoOhneGewinn);
    v.Feld("Stand.Neustartgrenze", a.Neustartgrenze, b.Neustartgrenze);
    v.Feld("Stand.Gewinnstop", a.Gewinnstop, b.Gewinnstop);
    v.Feld("Stand.Verlustgrenze", a.Verlustgrenze, b.Verlustgrenze);
    v.Feld("Stand.EndsaldoInclGewinn", a.EndsaldoInclGewinn, b.EndsaldoInclGewinn);
}

// Same scheme for the window's controls; the strings end up verbatim in the test messages.
void AnzeigeVergleichen(Vergleich& v, const Steuerelemente& a, const Steuerelemente& b)
{
    v.Feld("Anzeige.Feldmarken", a.Feldmarken, b.Feldmarken);
    v.Feld("Anzeige.Satzanzeige", a.Satzanzeige, b.Satzanzeige);
    v.Feld("Anzeige.Permanenzanzeige", a.Permanenzanzeige, b.Permanenzanzeige);
    v.Feld("Anzeige.Label30", a.Label30, b.Label30);
    v.Feld("Anzeige.Label32", a.Label32, b.Label32);
    v.Feld("Anzeige.Label36", a.Label36, b.Label36);
    v.Feld("Anzeige.Label39", a.Label39, b.Label39);
    v.Feld("Anzeige.Label80", a.Label80, b.Label80);
    v.Feld("Anzeige.Label99", a.Label99, b.Label99);
    v.Feld("Anzeige.Edit1", a.Edit1, b.Edit1);
    v.Feld("Anzeige.Button4", a.Button4, b.Button4);
    v.Feld("Anzeige.Edit1Fokus", a.Edit1Fokus, b.Edit1Fokus);
}

}  // namespace

Liste JederzeitVerletzt(const Spiel& spiel)
{
    Liste verletzt;
    GewinnPruefen(spiel.Stand, verletzt);
    SignalePruefen(spiel.Stand, verletzt);
    EinsatzPruefen(spiel, verletzt);
    ZwillingszaehlerPruefen(spiel.Stand, verletzt);
    ZwillingePruefen(spiel.Stand, verletzt);
    // Before the activation step the history is all zero and the column
    // still shows its "--" from the window definition.
    if (spiel.Aktiviert) PermanenzanzeigePruefen(spiel, verletzt);
    // Until the first coup takes its snapshot, Satzzahlen is all zero.
    if (spiel.Stand.CoupZaehler != 0) SatzzahlenPruefen(spiel, verletzt);
    return verletzt;
}

Liste NachCoupVerletzt(const Spiel& spiel)
{
    Liste verletzt;
    PermanenzPruefen(spiel.Stand, verletzt);
    EndsaldoPruefen(spiel.Stand, verletzt);
    return verletzt;
}

// Compares only and judges nothing: two equal states give an empty list, whether or not they keep
// the rules.
Liste Unterschiede(const Spiel& vorher, const Spiel& nachher)
{
    Vergleich v;
    StandVergleichen(v, vorher.Stand, nachher.Stand);
    AnzeigeVergleichen(v, vorher.Anzeige, nachher.Anzeige);
    v.Feld("Einstellung.Form2Edit1", vorher.Einstellung.Form2Edit1, nachher.Einstellung.Form2Edit1);
    v.Feld("Einstellung.Form3Edit2", vorher.Einstellung.Form3Edit2, nachher.Einstellung.Form3Edit2);
    v.Feld("Auswahl.ZweiDrittelGesetz", vorher.Auswahl.ZweiDrittelGesetz, nachher.Auswahl.ZweiDrittelGesetz);
    v.Feld("Auswahl.Favoritenspiel", vorher.Auswahl.Favoritenspiel, nachher.Auswahl.Favoritenspiel);
    v.Feld("Aktiviert", vorher.Aktiviert, nachher.Aktiviert);
    Liste unterschiede = std::move(v).Ergebnis();
    // A part added to Spiel later and not named above still shows up.
    if (unterschiede.empty() && !(vorher == nachher))
        unterschiede.push_back("a part of the game not named here");
    return unterschiede;
}

Liste BefehlVerletzt(const Spiel& vorher, const Spiel& nachher, const Ergebnis& ergebnis)
{
    // The rules are not run for a rejected command, since an unchanged game is all that is asked
    // of it. If Endsaldo moved, the list holds "a rejected command changed Stand.Endsaldo".
    if (!ergebnis.Angenommen) {
        Liste verletzt;
        for (const std::string& teil : Unterschiede(vorher, nachher))
            verletzt.push_back("a rejected command changed " + teil);
        return verletzt;
    }
    Liste verletzt = JederzeitVerletzt(nachher);
    // The rules of a coup come after the general ones in the same list. The temporary list lives
    // until the loop ends, so its strings can be moved out.
    if (ergebnis.Coup)
        for (std::string& regel : NachCoupVerletzt(nachher)) verletzt.push_back(std::move(regel));
    return verletzt;
}

}  // namespace tarvello::invarianten
