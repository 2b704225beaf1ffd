#include "simulation/teilergebnis.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <utility>

#include "backtest/backtest.h"
#include "backtest/vorspann.h"
#include "core/permanenzspeicher.h"
#include "rahmen/werkzeugfehler.h"
#include "rahmen/zahlformat.h"
#include "rahmen/zeigbar.h"
#include "simulation/simulationsplan.h"
#include "simulation/sitzungslauf.h"
#include "sitzung/sitzung.h"

namespace tarvello::simulation {
namespace {

using rahmen::Int128;
using rahmen::Werkzeugfehler;

// The most classes a merged fan may hold together (128 MiB of counts). A
// run's balances spread over a few thousand classes a column (the class
// width grows with the coups), under two million in all even for a trillion
// sessions; parts far apart could ask for far more.
constexpr std::uint64_t HoechstensFaecherklassen = std::uint64_t{1} << 24;

// FNV-1a over the file's bytes before its last line: a part cut short or
// changed by hand is told apart from a whole one.
std::uint64_t Pruefsumme(std::string_view text)
{
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ULL;
    }
    return h;
}

std::string Hex(std::string_view bytes)
{
    constexpr char ziffern[] = "0123456789abcdef";
    std::string text;
    for (const char c : bytes) {
        text += ziffern[static_cast<unsigned char>(c) >> 4];
        text += ziffern[static_cast<unsigned char>(c) & 0xF];
    }
    return text;
}

std::string Zahl(rahmen::Int128 wert)
{
    return rahmen::Ziffernfolge(wert);
}

std::string Stopp(const std::optional<std::int32_t>& stopp)
{
    return stopp ? std::to_string(*stopp) : "-";
}

std::string RasterText(const std::vector<Rasterachse>& raster)
{
    std::string text;
    for (const Rasterachse& achse : raster) text += (text.empty() ? "" : " ") + achse.Text();
    return text.empty() ? "(keines)" : text;
}

// The start balance the game played with; of a map, its first cell's (an
// axis of start balances starts at the same value in every part).
std::int32_t Anfangssaldo(const Teilergebnis& teil)
{
    return teil.Raster.empty() ? teil.Summen.Anfangssaldo : teil.Rasterdaten.Zellen.front().Anfangssaldo;
}

// The settings that make a run, in the order the options go: parts agree on
// all of them. Name as the option, value as given; the start balance as the
// game takes it, which the reader has checked against the text: "0500",
// " 500" and "500" play the same sessions, and so do "1000" and no dialog.
std::vector<std::pair<std::string, std::string>> Einstellungen(const Teilergebnis& teil)
{
    const Simulationsauftrag& a = teil.Auftrag;
    return {{"--sitzungen", std::to_string(a.Sitzungen)},
            {"--coups", std::to_string(a.Coups)},
            {"--seed", std::to_string(a.Seed)},
            {"--anfangssaldo", std::to_string(Anfangssaldo(teil))},
            {"--maxverlust", std::to_string(backtest::MaxVerlustWert(a.MaxVerlust))},
            {"--spiele", backtest::Spielliste(a.Spiele)},
            {"--ruin", std::to_string(a.Ruin)},
            {"--sitzungsgewinn", a.Stopps.Gewinn ? std::to_string(*a.Stopps.Gewinn) : "(keiner)"},
            {"--sitzungsverlust", a.Stopps.Verlust ? std::to_string(*a.Stopps.Verlust) : "(keiner)"},
            {"--raster", RasterText(teil.Raster)},
            {"Teile", std::to_string(a.Teile)}};
}

// The lines of a part's file, one after the other, each split at blanks.
class Leser {
public:
    // `text` is the whole file; its first line has been looked at.
    Leser(std::string_view text, std::string_view datei) : text_(text), datei_(datei)
    {
        stelle_ = std::min(text_.find('\n'), text_.size());
        stelle_ += stelle_ < text_.size();
        zeile_ = 1;
    }

    [[noreturn]] void Beschaedigt() const { Beschaedigt(zeile_, {}); }

    // `was` names the total of line `zeile` that does not fit the others.
    [[noreturn]] void Beschaedigt(std::size_t zeile, std::string_view was) const
    {
        throw Werkzeugfehler("'" + rahmen::Zeigbar(datei_) + "' ist beschädigt (Zeile " + std::to_string(zeile) +
                             (was.empty() ? "" : ": " + std::string(was)) + ")");
    }

    std::size_t Zeilennummer() const { return zeile_; }
    bool AmEnde() const { return stelle_ == text_.size(); }

    // The next line, which must begin with `schluessel`; its other words.
    std::vector<std::string_view> Zeile(std::string_view schluessel)
    {
        const std::size_t ende = text_.find('\n', stelle_);
        ++zeile_;
        if (ende == std::string_view::npos) Beschaedigt();
        std::string_view zeile = text_.substr(stelle_, ende - stelle_);
        stelle_ = ende + 1;
        std::vector<std::string_view> woerter;
        while (!zeile.empty()) {
            const std::size_t blank = zeile.find(' ');
            woerter.push_back(zeile.substr(0, blank));
            zeile = blank == std::string_view::npos ? std::string_view() : zeile.substr(blank + 1);
        }
        if (woerter.empty() || woerter.front() != schluessel) Beschaedigt();
        woerter.erase(woerter.begin());
        return woerter;
    }

    std::vector<std::string_view> Zeile(std::string_view schluessel, std::size_t woerter)
    {
        std::vector<std::string_view> w = Zeile(schluessel);
        if (w.size() != woerter) Beschaedigt();
        return w;
    }

    template <typename Ganz>
    Ganz Ganzzahl(std::string_view text) const
    {
        Ganz wert{};
        const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
        if (text.empty() || fehler != std::errc{} || ende != text.data() + text.size()) Beschaedigt();
        return wert;
    }

    rahmen::Int128 Lang(std::string_view text) const
    {
        __extension__ using U128 = unsigned __int128;
        constexpr U128 hoechstens = (U128{1} << 127) - 1;
        const bool negativ = !text.empty() && text.front() == '-';
        if (negativ) text.remove_prefix(1);
        if (text.empty() || text.size() > 39) Beschaedigt();
        U128 wert = 0;
        for (const char c : text) {
            if (c < '0' || c > '9') Beschaedigt();
            const auto ziffer = static_cast<unsigned>(c - '0');
            if (wert > (hoechstens - ziffer) / 10) Beschaedigt();
            wert = wert * 10 + ziffer;
        }
        return negativ ? -static_cast<rahmen::Int128>(wert) : static_cast<rahmen::Int128>(wert);
    }

    std::optional<std::int32_t> Stopp(std::string_view text) const
    {
        if (text == "-") return std::nullopt;
        return Ganzzahl<std::int32_t>(text);
    }

    // A dialog's text as given ("x" and its bytes in hexadecimal), or none ("-").
    std::optional<std::string> Dialogtext(std::string_view wort) const
    {
        if (wort == "-") return std::nullopt;
        if (!wort.starts_with("x")) Beschaedigt();
        return Bytes(wort.substr(1));
    }

    std::string Bytes(std::string_view hex) const
    {
        if (hex.size() % 2 != 0) Beschaedigt();
        std::string bytes;
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            unsigned wert = 0;
            const auto [ende, fehler] = std::from_chars(hex.data() + i, hex.data() + i + 2, wert, 16);
            if (fehler != std::errc{} || ende != hex.data() + i + 2) Beschaedigt();
            bytes += static_cast<char>(wert);
        }
        return bytes;
    }

private:
    std::string_view text_;
    std::string_view datei_;
    std::size_t stelle_ = 0;
    std::size_t zeile_ = 0;
};

// A rule that the totals of a part keep, by the name of the total it checks.
struct Regel {
    const char* Name;
    bool Gilt;
};

void RegelnPruefen(const Leser& leser, std::size_t zeile, std::initializer_list<Regel> regeln)
{
    for (const Regel& regel : regeln)
        if (!regel.Gilt) leser.Beschaedigt(zeile, regel.Name);
}

bool Zwischen(Int128 wert, Int128 unten, Int128 oben)
{
    return wert >= unten && wert <= oben;
}

// What the order allows every session of a part, from which each total of
// its file is checked before anything is allocated or added up: counts that
// do not fit the sessions, balances out of reach, totals that disagree.
struct Grenzen {
    std::uint64_t Sitzungen = 0;  // the part's own
    std::uint32_t Coups = 0;      // per session
    std::int32_t Anfangssaldo = 0;
    std::int32_t Klassenbreite = 1;
    Sitzungsstopps Stopps;

    // A coup stakes at most one piece on each number and pays 36 for the
    // one that comes: the balance moves by at most 37 pieces down and 36 up.
    static constexpr std::int64_t Einsatz = AnzahlZahlen;
    static constexpr std::int64_t Auszahlung = AnzahlZahlen - 1;

    std::int64_t TiefsterSaldo(std::uint32_t coups) const { return Anfangssaldo - Einsatz * coups; }
    std::int64_t HoechsterSaldo(std::uint32_t coups) const { return Anfangssaldo + Auszahlung * coups; }
    // The fan's class of a balance (rounded down, also below zero).
    std::int64_t Klasse(std::int64_t saldo) const
    {
        return saldo / Klassenbreite - (saldo % Klassenbreite < 0 ? 1 : 0);
    }
};

// The balance each session of the plan starts from, as the lines before
// its first spin leave the game; nothing when the game refuses one.
std::optional<std::int32_t> Startsaldo(const Simulationsplan& plan)
{
    Sitzung probe;
    probe.FormActivate("");
    for (const std::string& zeile : plan.Vorspann)
        if (!backtest::ZeileSpielen(probe, zeile).Angenommen) return std::nullopt;
    return probe.Zustand().Stand.Endsaldo;
}

// What the order of `plan` allows each of its sessions, before any total is read.
Grenzen GrenzenAus(const Leser& leser, const Simulationsplan& plan)
{
    const std::optional<std::int32_t> startsaldo = Startsaldo(plan);
    if (!startsaldo) leser.Beschaedigt(leser.Zeilennummer(), "anfangssaldo");
    Grenzen grenzen;
    grenzen.Sitzungen = plan.LetzteSitzung + 1 - plan.ErsteSitzung;
    grenzen.Coups = plan.Coups;
    grenzen.Anfangssaldo = *startsaldo;
    grenzen.Klassenbreite = Klassenbreite(plan.Coups);
    grenzen.Stopps = plan.Stopps;
    return grenzen;
}

void SummenSchreiben(std::string& t, const Simulationssummen& s)
{
    const rahmen::Int128 werte[] = {s.Sitzungen, s.Coups, s.Anfangssaldo, s.Ergebnis, s.ErgebnisQuadrate,
                                    s.Einsatz, s.EinsatzQuadrate, s.EinsatzMalErgebnis, s.Gewinn, s.Vorne,
                                    s.Gleich, s.Hinten, s.Ruiniert, s.Gewinnstopps, s.Verluststopps,
                                    s.TiefsterFall, s.SchlimmsterFall, s.Neustarts.Neustartgrenze,
                                    s.Neustarts.Verlustgrenze, s.Neustarts.Gewinnstop};
    t += "summen";
    for (const rahmen::Int128 wert : werte) t += " " + Zahl(wert);
    t += "\nendsalden " + std::to_string(s.Endsalden.size()) + "\n";
    for (const auto& [saldo, anzahl] : s.Endsalden) t += "e " + std::to_string(saldo) + " " + std::to_string(anzahl) + "\n";
}

Simulationssummen SummenLesen(Leser& leser)
{
    const std::vector<std::string_view> w = leser.Zeile("summen", 20);
    Simulationssummen s;
    const auto u64 = [&](std::size_t i) { return leser.Ganzzahl<std::uint64_t>(w[i]); };
    s.Sitzungen = u64(0);
    s.Coups = u64(1);
    s.Anfangssaldo = leser.Ganzzahl<std::int32_t>(w[2]);
    s.Ergebnis = leser.Lang(w[3]);
    s.ErgebnisQuadrate = leser.Lang(w[4]);
    s.Einsatz = leser.Lang(w[5]);
    s.EinsatzQuadrate = leser.Lang(w[6]);
    s.EinsatzMalErgebnis = leser.Lang(w[7]);
    s.Gewinn = leser.Lang(w[8]);
    s.Vorne = u64(9);
    s.Gleich = u64(10);
    s.Hinten = u64(11);
    s.Ruiniert = u64(12);
    s.Gewinnstopps = u64(13);
    s.Verluststopps = u64(14);
    s.TiefsterFall = leser.Lang(w[15]);
    s.SchlimmsterFall = leser.Ganzzahl<std::int64_t>(w[16]);
    s.Neustarts.Neustartgrenze = leser.Lang(w[17]);
    s.Neustarts.Verlustgrenze = leser.Lang(w[18]);
    s.Neustarts.Gewinnstop = leser.Lang(w[19]);
    return s;
}

// Every total against the order and against the others: one rule a total,
// so that a new total of the file is one more line here.
void SummenPruefen(const Leser& leser, const Simulationssummen& s, const Grenzen& g)
{
    const Int128 sitzungen = g.Sitzungen;
    const Int128 gestoppt = Int128{s.Gewinnstopps} + s.Verluststopps;
    const Int128 schritte = Int128{g.Einsatz} * g.Coups;  // the most a session can move
    const Int128 quadrate = sitzungen * schritte * schritte;
    const auto betrag = [](Int128 wert) { return wert < 0 ? -wert : wert; };
    // The sums below are taken only of totals in their bounds, which keeps
    // them inside 128 bits.
    const bool einsatz = Zwischen(s.Einsatz, 0, Int128{g.Einsatz} * s.Coups);
    const bool gewinn = Zwischen(s.Gewinn, 0, Int128{g.Auszahlung} * s.Coups) && s.Gewinn % g.Auszahlung == 0;
    RegelnPruefen(leser, leser.Zeilennummer(),
                  {{"sitzungen", s.Sitzungen == g.Sitzungen},
                   {"gewinnstopps", s.Gewinnstopps <= (g.Stopps.Gewinn ? s.Sitzungen : 0)},
                   {"verluststopps", s.Verluststopps <= (g.Stopps.Verlust ? s.Sitzungen : 0) &&
                                         gestoppt <= sitzungen},
                   // A session that no stop ended plays every coup, one that a stop ended at least one.
                   {"coups", Zwischen(s.Coups, (sitzungen - gestoppt) * g.Coups + gestoppt, sitzungen * g.Coups)},
                   {"anfangssaldo", s.Anfangssaldo == g.Anfangssaldo},
                   {"einsatz", einsatz},
                   {"gewinn", gewinn},
                   {"ergebnis", einsatz && gewinn && s.Ergebnis == s.Gewinn - s.Einsatz},
                   {"ergebnisquadrate", Zwischen(s.ErgebnisQuadrate, betrag(s.Ergebnis), quadrate)},
                   {"einsatzquadrate", Zwischen(s.EinsatzQuadrate, s.Einsatz, quadrate)},
                   {"einsatz_mal_ergebnis", Zwischen(s.EinsatzMalErgebnis, -quadrate, quadrate)},
                   {"vorne", s.Vorne <= s.Sitzungen},
                   {"gleich", s.Gleich <= s.Sitzungen},
                   {"hinten", s.Hinten <= s.Sitzungen && Int128{s.Vorne} + s.Gleich + s.Hinten == sitzungen},
                   {"ruiniert", s.Ruiniert <= s.Sitzungen},
                   {"schlimmster_fall", Zwischen(s.SchlimmsterFall, 0, schritte)},
                   {"tiefster_fall", Zwischen(s.TiefsterFall, s.SchlimmsterFall, sitzungen * s.SchlimmsterFall)},
                   {"neustarts_32", Zwischen(s.Neustarts.Neustartgrenze, 0, s.Coups)},
                   {"neustarts_33", Zwischen(s.Neustarts.Verlustgrenze, 0, s.Coups)},
                   {"neustarts_34", Zwischen(s.Neustarts.Gewinnstop, 0, s.Coups)}});
}

// The final balances, each in reach of the sessions, together the part's
// sessions and their results.
void EndsaldenLesen(Leser& leser, Simulationssummen& s, const Grenzen& g)
{
    const std::size_t kopf = leser.Zeilennummer() + 1;
    const auto eintraege = leser.Ganzzahl<std::uint64_t>(leser.Zeile("endsalden", 1)[0]);
    if (eintraege > g.Sitzungen) leser.Beschaedigt();
    std::uint64_t gezaehlt = 0, vorne = 0, gleich = 0;
    Int128 ergebnis = 0;
    std::optional<std::int32_t> vorher;
    for (std::uint64_t i = 0; i < eintraege; ++i) {
        const std::vector<std::string_view> e = leser.Zeile("e", 2);
        const auto saldo = leser.Ganzzahl<std::int32_t>(e[0]);
        const auto anzahl = leser.Ganzzahl<std::uint64_t>(e[1]);
        // Ascending, as the file is written, so that no balance comes twice.
        if ((vorher && saldo <= *vorher) || saldo < g.TiefsterSaldo(g.Coups) || saldo > g.HoechsterSaldo(g.Coups) ||
            anzahl == 0 || anzahl > g.Sitzungen - gezaehlt)
            leser.Beschaedigt();
        vorher = saldo;
        gezaehlt += anzahl;
        vorne += saldo > g.Anfangssaldo ? anzahl : 0;
        gleich += saldo == g.Anfangssaldo ? anzahl : 0;
        ergebnis += (Int128{saldo} - g.Anfangssaldo) * anzahl;
        s.Endsalden.emplace_hint(s.Endsalden.end(), saldo, anzahl);
    }
    RegelnPruefen(leser, kopf,
                  {{"endsalden", gezaehlt == s.Sitzungen},
                   {"vorne", vorne == s.Vorne},
                   {"gleich", gleich == s.Gleich},
                   {"ergebnis", ergebnis == s.Ergebnis}});
}

void PaarSchreiben(std::string& t, const Paarsummen& p)
{
    const rahmen::Int128 werte[] = {p.Sitzungen, p.Differenz, p.DifferenzQuadrate, p.ErgebnisMalErgebnis,
                                    p.ErgebnisMalEinsatz, p.EinsatzMalErgebnis, p.EinsatzMalEinsatz,
                                    p.Besser, p.Gleich, p.Schlechter};
    t += "paar";
    for (const rahmen::Int128 wert : werte) t += " " + Zahl(wert);
    t += '\n';
}

// A cell's paired totals against the reference's: the differences sum to
// the difference of the sums, the counts to the sessions, and every product
// lies within what the sessions can reach.
Paarsummen PaarLesen(Leser& leser, const Simulationssummen& zelle, const Simulationssummen& referenz, const Grenzen& g)
{
    const std::vector<std::string_view> w = leser.Zeile("paar", 10);
    Paarsummen p;
    p.Sitzungen = leser.Ganzzahl<std::uint64_t>(w[0]);
    p.Differenz = leser.Lang(w[1]);
    p.DifferenzQuadrate = leser.Lang(w[2]);
    p.ErgebnisMalErgebnis = leser.Lang(w[3]);
    p.ErgebnisMalEinsatz = leser.Lang(w[4]);
    p.EinsatzMalErgebnis = leser.Lang(w[5]);
    p.EinsatzMalEinsatz = leser.Lang(w[6]);
    p.Besser = leser.Ganzzahl<std::uint64_t>(w[7]);
    p.Gleich = leser.Ganzzahl<std::uint64_t>(w[8]);
    p.Schlechter = leser.Ganzzahl<std::uint64_t>(w[9]);
    const Int128 schritte = Int128{g.Einsatz} * g.Coups;
    const Int128 quadrate = Int128{g.Sitzungen} * schritte * schritte;
    RegelnPruefen(leser, leser.Zeilennummer(),
                  {{"sitzungen", p.Sitzungen == g.Sitzungen},
                   {"differenz", p.Differenz == zelle.Ergebnis - referenz.Ergebnis},
                   {"differenzquadrate", Zwischen(p.DifferenzQuadrate, 0, 4 * quadrate)},
                   {"ergebnis_mal_ergebnis", Zwischen(p.ErgebnisMalErgebnis, -quadrate, quadrate)},
                   {"ergebnis_mal_einsatz", Zwischen(p.ErgebnisMalEinsatz, -quadrate, quadrate)},
                   {"einsatz_mal_ergebnis", Zwischen(p.EinsatzMalErgebnis, -quadrate, quadrate)},
                   {"einsatz_mal_einsatz", Zwischen(p.EinsatzMalEinsatz, 0, quadrate)},
                   {"besser", p.Besser <= p.Sitzungen},
                   {"gleich", p.Gleich <= p.Sitzungen},
                   {"schlechter", p.Schlechter <= p.Sitzungen &&
                                      Int128{p.Besser} + p.Gleich + p.Schlechter == Int128{p.Sitzungen}}});
    return p;
}

void FaecherSchreiben(std::string& t, const Faecher& f)
{
    t += "faecher " + std::to_string(f.Spalten()) + " " + std::to_string(f.Klassenbreite()) + " " +
         std::to_string(f.Sitzungen()) + "\n";
    for (std::size_t i = 0; i < f.Spalten(); ++i) {
        t += "spalte " + std::to_string(f.ErsteKlasse(i)) + " " + Zahl(f.Einsatz(i)) + " " +
             std::to_string(f.Anzahlen(i).size());
        for (const std::uint64_t anzahl : f.Anzahlen(i)) t += " " + std::to_string(anzahl);
        t += '\n';
    }
}

// One column of the fan after `coups` coups: its classes in reach of the
// sessions, checked before they are stored; its counts the part's sessions.
void SpalteLesen(Leser& leser, Faecher& f, std::size_t i, std::uint32_t coups, const Grenzen& g, Int128 einsatzBisher)
{
    const std::vector<std::string_view> w = leser.Zeile("spalte");
    if (w.size() < 4) leser.Beschaedigt();
    const auto ersteKlasse = leser.Ganzzahl<std::int64_t>(w[0]);
    const Int128 einsatz = leser.Lang(w[1]);
    const auto klassen = leser.Ganzzahl<std::size_t>(w[2]);
    if (klassen != w.size() - 3 || ersteKlasse < g.Klasse(g.TiefsterSaldo(coups)) ||
        ersteKlasse > g.Klasse(g.HoechsterSaldo(coups)) ||
        klassen > static_cast<std::size_t>(g.Klasse(g.HoechsterSaldo(coups)) - ersteKlasse + 1) ||
        !Zwischen(einsatz, einsatzBisher, Int128{g.Einsatz} * coups * g.Sitzungen))
        leser.Beschaedigt();
    std::vector<std::uint64_t> anzahlen;
    anzahlen.reserve(klassen);
    std::uint64_t gezaehlt = 0;
    for (std::size_t k = 0; k < klassen; ++k) {
        const auto anzahl = leser.Ganzzahl<std::uint64_t>(w[3 + k]);
        if (anzahl > g.Sitzungen - gezaehlt) leser.Beschaedigt();
        gezaehlt += anzahl;
        anzahlen.push_back(anzahl);
    }
    // The classes from the lowest to the highest that holds a balance.
    if (gezaehlt != g.Sitzungen || anzahlen.front() == 0 || anzahlen.back() == 0) leser.Beschaedigt();
    f.Eintragen(i, ersteKlasse, std::move(anzahlen), einsatz);
}

Faecher FaecherLesen(Leser& leser, const Simulationssummen& s, const Grenzen& g, const std::vector<std::uint32_t>& spalten)
{
    const std::vector<std::string_view> kopf = leser.Zeile("faecher", 3);
    if (leser.Ganzzahl<std::size_t>(kopf[0]) != spalten.size() ||
        leser.Ganzzahl<std::int32_t>(kopf[1]) != g.Klassenbreite || leser.Ganzzahl<std::uint64_t>(kopf[2]) != g.Sitzungen)
        leser.Beschaedigt();
    Faecher f(spalten.size(), g.Klassenbreite);
    f.SitzungenSetzen(g.Sitzungen);
    for (std::size_t i = 0; i < spalten.size(); ++i)
        SpalteLesen(leser, f, i, spalten[i], g, i == 0 ? Int128{0} : f.Einsatz(i - 1));
    // After the last coup every session stands at its final balance, with all its stakes settled.
    std::vector<std::uint64_t> letzte(f.Anzahlen(spalten.size() - 1).size());
    for (const auto& [saldo, anzahl] : s.Endsalden) {
        const std::int64_t k = g.Klasse(saldo) - f.ErsteKlasse(spalten.size() - 1);
        if (k < 0 || k >= static_cast<std::int64_t>(letzte.size())) leser.Beschaedigt(leser.Zeilennummer(), "endsalden");
        letzte[static_cast<std::size_t>(k)] += anzahl;
    }
    RegelnPruefen(leser, leser.Zeilennummer(),
                  {{"endsalden", letzte == f.Anzahlen(spalten.size() - 1)},
                   {"einsatz", f.Einsatz(spalten.size() - 1) == s.Einsatz}});
    return f;
}

// The map's axes, each as the option reads it and written as read, all of
// them as the options allow them together; none for a single run.
std::vector<Rasterachse> RasterLesen(Leser& leser)
{
    const auto anzahl = leser.Ganzzahl<std::size_t>(leser.Zeile("raster", 1)[0]);
    if (anzahl > HoechstensRasterachsen) leser.Beschaedigt();
    std::vector<Rasterachse> achsen;
    for (std::size_t i = 0; i < anzahl; ++i) {
        const std::vector<std::string_view> w = leser.Zeile("achse", 4);
        const std::string text = std::string(w[0]) + "=" + std::string(w[1]) + ".." + std::string(w[2]) + "/" +
                                 std::string(w[3]);
        try {
            achsen.push_back(Rasterachse::Lesen(text));
        } catch (const Werkzeugfehler&) {
            leser.Beschaedigt();
        }
        // "0100" would read as the same axis in other bytes.
        if (achsen.back().Text() != text) leser.Beschaedigt();
    }
    if (anzahl == 0) return achsen;
    try {
        RasterachsenPruefen(achsen);
    } catch (const Werkzeugfehler&) {
        leser.Beschaedigt();
    }
    return achsen;
}

// Every cell's totals, each checked against its own order, then the paired
// totals of every cell but the reference.
Rastersummen RasterdatenLesen(Leser& leser, const Simulationsauftrag& auftrag, const std::vector<Rasterachse>& achsen)
{
    Simulationsauftrag ohneFaecher = auftrag;
    ohneFaecher.Faecherspalten = 0;
    const std::vector<Variante> varianten = Rastervarianten(achsen);
    Rastersummen daten;
    std::vector<Grenzen> grenzen;
    for (std::size_t z = 0; z < varianten.size(); ++z) {
        grenzen.push_back(GrenzenAus(leser, Simulationsplan::Aus(varianten[z].Auftrag(ohneFaecher), false)));
        if (leser.Ganzzahl<std::size_t>(leser.Zeile("zelle", 1)[0]) != z + 1) leser.Beschaedigt();
        Simulationssummen summen = SummenLesen(leser);
        SummenPruefen(leser, summen, grenzen.back());
        EndsaldenLesen(leser, summen, grenzen.back());
        daten.Zellen.push_back(std::move(summen));
    }
    const std::size_t referenz = Optionenzelle(auftrag, achsen).value_or(0);
    for (std::size_t z = 0; z < varianten.size(); ++z)
        if (z != referenz) daten.Paare.push_back(PaarLesen(leser, daten.Zellen[z], daten.Zellen[referenz], grenzen[z]));
    return daten;
}

[[noreturn]] void Ablehnen(const std::string& text)
{
    throw Werkzeugfehler(text);
}

std::string Name(const Teildatei& teil)
{
    return "'" + rahmen::Zeigbar(teil.Name) + "'";
}

std::string Teilname(const Simulationsauftrag& a)
{
    return std::to_string(a.Teil) + "/" + std::to_string(a.Teile);
}

// The first setting in which `teil` parts from `erster`, none when it does not.
std::optional<std::string> Abweichung(const Teilergebnis& erster, const Teilergebnis& teil)
{
    const auto a = Einstellungen(erster), b = Einstellungen(teil);
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].second != b[i].second) return a[i].first + " " + b[i].second + " statt " + a[i].second;
    return std::nullopt;
}

std::string OhneWagenruecklauf(std::string_view text)
{
    std::string ohne;
    ohne.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n') ohne += text[i];
    return ohne;
}

std::string PruefsummeAlsText(std::string_view text)
{
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Pruefsumme(text)));
    return hex;
}

// The first line: this program's files of this format. Another format is
// named only when it is a number, so that no byte of a stranger's file
// reaches the terminal.
void FormatPruefen(std::string_view text, const std::string& name)
{
    const std::size_t ende = text.find('\n');
    const std::string_view version =
        text.substr(Teilergebnis::Kennung.size() + 1, ende == std::string_view::npos ? 0 : ende - Teilergebnis::Kennung.size() - 1);
    const bool zahl = !version.empty() && version.size() <= 9 &&
                      version.find_first_not_of("0123456789") == std::string_view::npos;
    if (ende == std::string_view::npos || !zahl) Ablehnen(name + " ist beschädigt (Zeile 1)");
    if (version != std::to_string(Teilergebnis::Formatversion))
        Ablehnen(name + " hat das Format " + std::string(version) + ", dieses Programm liest das Format " +
                 std::to_string(Teilergebnis::Formatversion));
}

// The order's lines: which part, and the settings every part shares, each
// within the bounds the options keep.
Simulationsauftrag AuftragLesen(Leser& leser)
{
    Simulationsauftrag a;
    const auto t = leser.Zeile("teil", 2);
    a.Teil = leser.Ganzzahl<std::uint32_t>(t[0]);
    a.Teile = leser.Ganzzahl<std::uint32_t>(t[1]);
    a.Sitzungen = leser.Ganzzahl<std::uint64_t>(leser.Zeile("sitzungen", 1)[0]);
    if (a.Teil < 1 || a.Teil > a.Teile || a.Teile > HoechstensTeile || a.Sitzungen < a.Teile ||
        a.Sitzungen > HoechstensSitzungen)
        leser.Beschaedigt();
    a.Coups = leser.Ganzzahl<std::uint32_t>(leser.Zeile("coups", 1)[0]);
    if (a.Coups < 1 || a.Coups > HoechstensCoups) leser.Beschaedigt();
    a.Seed = leser.Ganzzahl<std::uint64_t>(leser.Zeile("seed", 1)[0]);
    a.Anfangssaldo = leser.Dialogtext(leser.Zeile("anfangssaldo", 1)[0]);
    a.MaxVerlust = leser.Dialogtext(leser.Zeile("maxverlust", 1)[0]);
    const auto spiele = leser.Zeile("spiele", 2);
    for (const std::string_view gewaehlt : spiele)
        if (gewaehlt != "0" && gewaehlt != "1") leser.Beschaedigt();
    a.Spiele = {spiele[0] == "1", spiele[1] == "1"};
    a.Ruin = leser.Ganzzahl<std::int32_t>(leser.Zeile("ruin", 1)[0]);
    const auto stopps = leser.Zeile("stopps", 2);
    a.Stopps = {leser.Stopp(stopps[0]), leser.Stopp(stopps[1])};
    for (const std::optional<std::int32_t>& stopp : {a.Stopps.Gewinn, a.Stopps.Verlust})
        if (stopp && (*stopp < 1 || *stopp > HoechstensStopp)) leser.Beschaedigt();
    a.Faecherspalten = Faecherbreite;
    return a;
}

// The merged fan holds, column by column, every class from the lowest of
// any part to the highest: its size, before it is allocated.
std::uint64_t Faecherklassen(const std::map<std::uint32_t, const Teildatei*>& teile, std::size_t spalten)
{
    std::uint64_t klassen = 0;
    for (std::size_t i = 0; i < spalten; ++i) {
        std::int64_t unten = INT64_MAX, oben = INT64_MIN;
        for (const auto& [k, teil] : teile) {
            const Faecher& f = *teil->Teil.Faecherdaten;
            unten = std::min(unten, f.ErsteKlasse(i));
            oben = std::max(oben, f.ErsteKlasse(i) + static_cast<std::int64_t>(f.Anzahlen(i).size()) - 1);
        }
        klassen += static_cast<std::uint64_t>(oben - unten + 1);
    }
    return klassen;
}

}  // namespace

Teilergebnis Teilergebnis::Spielen(const Simulationsauftrag& auftrag, const Laufziele& ziele,
                                   std::span<const Rasterachse> raster)
{
    if (!raster.empty()) {
        Teilergebnis teil;
        teil.Auftrag = auftrag;
        teil.Raster.assign(raster.begin(), raster.end());
        teil.Rasterdaten = RasterSpielen(auftrag, raster, ziele);
        return teil;
    }
    Simulationsauftrag mitFaecher = auftrag;
    mitFaecher.Faecherspalten = Faecherbreite;
    const Simulationsplan plan = Simulationsplan::Aus(mitFaecher, ziele.Ablage != nullptr);
    Laufsummen summen = Durchlaufen(std::span(&plan, 1), auftrag.Threads, auftrag.Heute, ziele);
    Teilergebnis teil;
    teil.Auftrag = mitFaecher;
    teil.Summen = std::move(summen.Summen.front());
    teil.Faecherdaten = std::move(summen.Faecherdaten.front());
    return teil;
}

std::string Teilergebnis::Text() const
{
    const Simulationsauftrag& a = Auftrag;
    std::string t = std::string(Kennung) + " " + std::to_string(Formatversion) + "\n";
    t += "teil " + std::to_string(a.Teil) + " " + std::to_string(a.Teile) + "\n";
    t += "sitzungen " + std::to_string(a.Sitzungen) + "\ncoups " + std::to_string(a.Coups) + "\nseed " +
         std::to_string(a.Seed) + "\n";
    t += "anfangssaldo " + (a.Anfangssaldo ? "x" + Hex(*a.Anfangssaldo) : std::string("-")) + "\n";
    t += "maxverlust " + (a.MaxVerlust ? "x" + Hex(*a.MaxVerlust) : std::string("-")) + "\n";
    t += "spiele " + std::string(a.Spiele.ZweiDrittelGesetz ? "1" : "0") + " " + (a.Spiele.Favoritenspiel ? "1" : "0") + "\n";
    t += "ruin " + std::to_string(a.Ruin) + "\n";
    t += "stopps " + Stopp(a.Stopps.Gewinn) + " " + Stopp(a.Stopps.Verlust) + "\n";
    t += "raster " + std::to_string(Raster.size()) + "\n";
    for (const Rasterachse& achse : Raster)
        t += "achse " + achse.Name + " " + std::to_string(achse.Von) + " " + std::to_string(achse.Bis) + " " +
             std::to_string(achse.Schritt) + "\n";
    if (Raster.empty()) {
        SummenSchreiben(t, Summen);
        if (Faecherdaten) FaecherSchreiben(t, *Faecherdaten);
    }
    for (std::size_t z = 0; z < Rasterdaten.Zellen.size(); ++z) {
        t += "zelle " + std::to_string(z + 1) + "\n";
        SummenSchreiben(t, Rasterdaten.Zellen[z]);
    }
    for (const Paarsummen& paar : Rasterdaten.Paare) PaarSchreiben(t, paar);
    char pruefsumme[17];
    std::snprintf(pruefsumme, sizeof pruefsumme, "%016llx", static_cast<unsigned long long>(Pruefsumme(t)));
    return t + "pruefsumme " + pruefsumme + "\n";
}

Teilergebnis Teilergebnis::Lesen(std::string_view text, std::string_view datei)
{
    const std::string name = "'" + rahmen::Zeigbar(datei) + "'";
    if (!text.starts_with(std::string(Kennung) + " ")) Ablehnen(name + " ist kein Teilergebnis von tarvello-sim");
    // A file that went through a program writing Windows' line ends is the
    // same file: the checksum was taken over "\n" alone.
    std::string ohneWagenruecklauf;
    if (text.find("\r\n") != std::string_view::npos) {
        ohneWagenruecklauf = OhneWagenruecklauf(text);
        text = ohneWagenruecklauf;
    }
    FormatPruefen(text, name);
    // The checksum line ends the file; whatever was cut or changed before it shows.
    const std::size_t letzte = text.size() >= 2 ? text.rfind('\n', text.size() - 2) : std::string_view::npos;
    if (letzte == std::string_view::npos || !text.ends_with("\n") ||
        text.substr(letzte + 1) != "pruefsumme " + PruefsummeAlsText(text.substr(0, letzte + 1)) + "\n")
        Ablehnen(name + " ist beschädigt (die Prüfsumme stimmt nicht)");

    Leser leser(text.substr(0, letzte + 1), datei);
    Teilergebnis teil;
    teil.Auftrag = AuftragLesen(leser);
    teil.Raster = RasterLesen(leser);
    if (!teil.Raster.empty()) {
        teil.Rasterdaten = RasterdatenLesen(leser, teil.Auftrag, teil.Raster);
    } else {
        // What the order allows its sessions, before any total is read.
        const Simulationsplan plan = Simulationsplan::Aus(teil.Auftrag, false);
        const Grenzen grenzen = GrenzenAus(leser, plan);
        teil.Summen = SummenLesen(leser);
        SummenPruefen(leser, teil.Summen, grenzen);
        EndsaldenLesen(leser, teil.Summen, grenzen);
        teil.Faecherdaten = FaecherLesen(leser, teil.Summen, grenzen, plan.Spalten);
    }
    if (!leser.AmEnde()) leser.Beschaedigt(leser.Zeilennummer() + 1, {});
    return teil;
}

namespace {

// The parts by their number, after checking that they belong to one run,
// none twice and none missing; `auftrag` becomes the whole run's order.
std::map<std::uint32_t, const Teildatei*> TeileOrdnen(const std::vector<Teildatei>& teile, Simulationsauftrag& auftrag)
{
    const Teildatei& erster = teile.front();
    std::map<std::uint32_t, const Teildatei*> nachTeil;
    for (const Teildatei& teil : teile) {
        if (const auto abweichung = Abweichung(erster.Teil, teil.Teil))
            Ablehnen(Name(teil) + " gehört zu einem anderen Lauf als " + Name(erster) + " (" + *abweichung + ")");
        const auto [stelle, neu] = nachTeil.emplace(teil.Teil.Auftrag.Teil, &teil);
        if (!neu)
            Ablehnen(Name(teil) + " ist Teil " + Teilname(teil.Teil.Auftrag) + " wie schon " + Name(*stelle->second));
    }
    const std::uint32_t anzahl = erster.Teil.Auftrag.Teile;
    for (std::uint32_t k = 1; k <= anzahl; ++k)
        if (!nachTeil.contains(k))
            Ablehnen("Teil " + std::to_string(k) + "/" + std::to_string(anzahl) + " fehlt (" +
                     std::to_string(nachTeil.size()) + " von " + std::to_string(anzahl) + " Teilen angegeben)");
    auftrag = erster.Teil.Auftrag;
    auftrag.Teil = 1;
    auftrag.Teile = 1;
    return nachTeil;
}

}  // namespace

Simulationsergebnis Zusammenfuehren(const std::vector<Teildatei>& teile, Simulationsauftrag& auftrag)
{
    const auto nachTeil = TeileOrdnen(teile, auftrag);
    if (!teile.front().Teil.Raster.empty())
        Ablehnen(Name(teile.front()) + " ist ein Teil eines Rasters");
    const Simulationsplan plan = Simulationsplan::Aus(auftrag, false);
    // Each part's classes lie within the reach of its sessions, which for a
    // long run is wide: far apart, a few parts would still ask for more
    // memory than there is.
    if (const std::uint64_t klassen = Faecherklassen(nachTeil, plan.Spalten.size()); klassen > HoechstensFaecherklassen)
        Ablehnen("Die Teile ergäben zusammen einen Fächer von " + rahmen::Ganzzahl(klassen) +
                 " Klassen, mehr als dieses Programm zusammenführt (höchstens " +
                 rahmen::Ganzzahl(HoechstensFaecherklassen) + ")");
    Simulationssummen summen;
    Faecher faecher(plan.Spalten.size(), Klassenbreite(plan.Coups));
    for (const auto& [k, teil] : nachTeil) {
        summen.Dazu(teil->Teil.Summen);
        faecher.Dazu(*teil->Teil.Faecherdaten);
    }
    return Ergebnis(plan, std::move(summen), faecher);
}

Rasterergebnis RasterZusammenfuehren(const std::vector<Teildatei>& teile, Simulationsauftrag& auftrag)
{
    const auto nachTeil = TeileOrdnen(teile, auftrag);
    const std::vector<Rasterachse>& achsen = teile.front().Teil.Raster;
    if (achsen.empty()) Ablehnen(Name(teile.front()) + " ist kein Teil eines Rasters");
    Rastersummen summen;
    summen.Zellen.resize(Rasterzellen(achsen));
    summen.Paare.resize(summen.Zellen.size() - 1);
    for (const auto& [k, teil] : nachTeil) {
        const Rastersummen& daten = teil->Teil.Rasterdaten;
        for (std::size_t z = 0; z < summen.Zellen.size(); ++z) summen.Zellen[z].Dazu(daten.Zellen[z]);
        for (std::size_t p = 0; p < summen.Paare.size(); ++p) summen.Paare[p].Dazu(daten.Paare[p]);
    }
    return RasterAuswerten(auftrag, achsen, std::move(summen));
}

}  // namespace tarvello::simulation
