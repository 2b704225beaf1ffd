#include "simulation/teilergebnis.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <utility>

#include "backtest/vorspann.h"
#include "rahmen/werkzeugfehler.h"
#include "rahmen/zahlformat.h"
#include "rahmen/zeigbar.h"
#include "simulation/simulationsplan.h"
#include "simulation/sitzungslauf.h"

namespace tarvello::simulation {
namespace {

using rahmen::Werkzeugfehler;

constexpr std::string_view Kennung = "tarvello-sim teilergebnis";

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

// The settings that make a run, in the order the options go: parts agree on
// all of them. Name as the option, value as given.
std::vector<std::pair<std::string, std::string>> Einstellungen(const Simulationsauftrag& a)
{
    return {{"--sitzungen", std::to_string(a.Sitzungen)},
            {"--coups", std::to_string(a.Coups)},
            {"--seed", std::to_string(a.Seed)},
            {"--anfangssaldo", a.Anfangssaldo ? "'" + rahmen::Zeigbar(*a.Anfangssaldo) + "'" : "(keiner)"},
            {"--maxverlust", a.MaxVerlust ? "'" + rahmen::Zeigbar(*a.MaxVerlust) + "'" : "(keiner)"},
            {"--spiele", backtest::Spielliste(a.Spiele)},
            {"--ruin", std::to_string(a.Ruin)},
            {"--sitzungsgewinn", a.Stopps.Gewinn ? std::to_string(*a.Stopps.Gewinn) : "(keiner)"},
            {"--sitzungsverlust", a.Stopps.Verlust ? std::to_string(*a.Stopps.Verlust) : "(keiner)"},
            {"Teile", std::to_string(a.Teile)}};
}

// The lines of a part's file, one after the other, each split at blanks.
class Leser {
public:
    Leser(std::string_view text, std::string_view datei) : text_(text), datei_(datei) {}

    [[noreturn]] void Beschaedigt() const
    {
        throw Werkzeugfehler("'" + rahmen::Zeigbar(datei_) + "' ist beschädigt (Zeile " + std::to_string(zeile_) + ")");
    }

    // The next line, which must begin with `schluessel`; its other words.
    std::vector<std::string_view> Zeile(std::string_view schluessel)
    {
        const std::size_t ende = text_.find('\n', stelle_);
        if (ende == std::string_view::npos) Beschaedigt();
        std::string_view zeile = text_.substr(stelle_, ende - stelle_);
        stelle_ = ende + 1;
        ++zeile_;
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
    const auto anzahl = leser.Ganzzahl<std::uint64_t>(leser.Zeile("endsalden", 1)[0]);
    std::uint64_t gezaehlt = 0;
    for (std::uint64_t i = 0; i < anzahl; ++i) {
        const std::vector<std::string_view> e = leser.Zeile("e", 2);
        const auto wieviele = leser.Ganzzahl<std::uint64_t>(e[1]);
        if (!s.Endsalden.emplace(leser.Ganzzahl<std::int32_t>(e[0]), wieviele).second) leser.Beschaedigt();
        gezaehlt += wieviele;
    }
    if (gezaehlt != s.Sitzungen) leser.Beschaedigt();
    return s;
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

Faecher FaecherLesen(Leser& leser)
{
    const std::vector<std::string_view> kopf = leser.Zeile("faecher", 3);
    const auto spalten = leser.Ganzzahl<std::uint32_t>(kopf[0]);
    if (spalten > Faecherbreite + 1) leser.Beschaedigt();
    Faecher f(spalten, leser.Ganzzahl<std::int32_t>(kopf[1]));
    f.SitzungenSetzen(leser.Ganzzahl<std::uint64_t>(kopf[2]));
    for (std::size_t i = 0; i < spalten; ++i) {
        const std::vector<std::string_view> w = leser.Zeile("spalte");
        if (w.size() < 3) leser.Beschaedigt();
        const auto anzahl = leser.Ganzzahl<std::size_t>(w[2]);
        if (w.size() != 3 + anzahl) leser.Beschaedigt();
        std::vector<std::uint64_t> anzahlen;
        for (std::size_t k = 0; k < anzahl; ++k) anzahlen.push_back(leser.Ganzzahl<std::uint64_t>(w[3 + k]));
        f.Eintragen(i, leser.Ganzzahl<std::int64_t>(w[0]), std::move(anzahlen), leser.Lang(w[1]));
    }
    return f;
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
std::optional<std::string> Abweichung(const Simulationsauftrag& erster, const Simulationsauftrag& teil)
{
    const auto a = Einstellungen(erster), b = Einstellungen(teil);
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].second != b[i].second) return a[i].first + " " + b[i].second + " statt " + a[i].second;
    return std::nullopt;
}

}  // namespace

Teilergebnis Teilergebnis::Spielen(const Simulationsauftrag& auftrag, const Laufziele& ziele)
{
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
    SummenSchreiben(t, Summen);
    if (Faecherdaten) FaecherSchreiben(t, *Faecherdaten);
    char pruefsumme[17];
    std::snprintf(pruefsumme, sizeof pruefsumme, "%016llx", static_cast<unsigned long long>(Pruefsumme(t)));
    return t + "pruefsumme " + pruefsumme + "\n";
}

Teilergebnis Teilergebnis::Lesen(std::string_view text, std::string_view datei)
{
    const std::string name = "'" + rahmen::Zeigbar(datei) + "'";
    if (!text.starts_with(std::string(Kennung) + " "))
        Ablehnen(name + " ist kein Teilergebnis von tarvello-sim");
    const std::size_t ersteZeile = text.find('\n');
    const std::string_view version = text.substr(Kennung.size() + 1, ersteZeile - Kennung.size() - 1);
    if (version != std::to_string(Formatversion))
        Ablehnen(name + " hat das Format " + rahmen::Zeigbar(version) + ", dieses Programm liest das Format " +
                 std::to_string(Formatversion));
    // The checksum line ends the file; whatever was cut or changed before it shows.
    const std::size_t letzte = text.size() >= 2 ? text.rfind('\n', text.size() - 2) : std::string_view::npos;
    char erwartet[17];
    std::snprintf(erwartet, sizeof erwartet, "%016llx",
                  static_cast<unsigned long long>(Pruefsumme(text.substr(0, letzte == std::string_view::npos ? 0 : letzte + 1))));
    if (letzte == std::string_view::npos || !text.ends_with("\n") ||
        text.substr(letzte + 1) != "pruefsumme " + std::string(erwartet) + "\n")
        Ablehnen(name + " ist beschädigt (die Prüfsumme stimmt nicht)");

    Leser leser(text.substr(ersteZeile + 1, letzte - ersteZeile), datei);
    Teilergebnis teil;
    Simulationsauftrag& a = teil.Auftrag;
    const auto t = leser.Zeile("teil", 2);
    a.Teil = leser.Ganzzahl<std::uint32_t>(t[0]);
    a.Teile = leser.Ganzzahl<std::uint32_t>(t[1]);
    a.Sitzungen = leser.Ganzzahl<std::uint64_t>(leser.Zeile("sitzungen", 1)[0]);
    a.Coups = leser.Ganzzahl<std::uint32_t>(leser.Zeile("coups", 1)[0]);
    a.Seed = leser.Ganzzahl<std::uint64_t>(leser.Zeile("seed", 1)[0]);
    a.Anfangssaldo = leser.Dialogtext(leser.Zeile("anfangssaldo", 1)[0]);
    a.MaxVerlust = leser.Dialogtext(leser.Zeile("maxverlust", 1)[0]);
    const auto spiele = leser.Zeile("spiele", 2);
    a.Spiele = {spiele[0] == "1", spiele[1] == "1"};
    a.Ruin = leser.Ganzzahl<std::int32_t>(leser.Zeile("ruin", 1)[0]);
    const auto stopps = leser.Zeile("stopps", 2);
    a.Stopps = {leser.Stopp(stopps[0]), leser.Stopp(stopps[1])};
    a.Faecherspalten = Faecherbreite;
    if (a.Teil < 1 || a.Teil > a.Teile || a.Sitzungen < 1 || a.Sitzungen > HoechstensSitzungen || a.Coups < 1 ||
        a.Coups > HoechstensCoups)
        leser.Beschaedigt();
    teil.Summen = SummenLesen(leser);
    teil.Faecherdaten = FaecherLesen(leser);
    // The part's own sessions, and a fan of the run's columns and classes.
    const Simulationsplan plan = Simulationsplan::Aus(a, false);
    if (teil.Summen.Sitzungen != plan.LetzteSitzung + 1 - plan.ErsteSitzung ||
        teil.Faecherdaten->Sitzungen() != teil.Summen.Sitzungen ||
        teil.Faecherdaten->Spalten() != plan.Spalten.size() ||
        teil.Faecherdaten->Klassenbreite() != Klassenbreite(a.Coups))
        leser.Beschaedigt();
    return teil;
}

Simulationsergebnis Zusammenfuehren(const std::vector<Teildatei>& teile, Simulationsauftrag& auftrag)
{
    const Teildatei& erster = teile.front();
    std::map<std::uint32_t, const Teildatei*> nachTeil;
    for (const Teildatei& teil : teile) {
        if (const auto abweichung = Abweichung(erster.Teil.Auftrag, teil.Teil.Auftrag))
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
    const Simulationsplan plan = Simulationsplan::Aus(auftrag, false);
    Simulationssummen summen;
    Faecher faecher(plan.Spalten.size(), Klassenbreite(plan.Coups));
    for (const auto& [k, teil] : nachTeil) {
        summen.Dazu(teil->Teil.Summen);
        faecher.Dazu(*teil->Teil.Faecherdaten);
    }
    return Ergebnis(plan, std::move(summen), faecher);
}

}  // namespace tarvello::simulation
