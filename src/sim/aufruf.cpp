/*
 * Turns the arguments of tarvello-sim into a filled Aufruf or ends with a Werkzeugfehler.
 * Argumentleser cuts the list into names and values, and Option stores one value at a time,
 * checking it on its own as it goes. Rules between options wait until the list is at its end,
 * because options may come in any order and an early check would depend on it. Those rules run in
 * a fixed order, so with several conflicts it is the first check that decides the message.
 */
#include "sim/aufruf.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <thread>

#include "backtest/vorspann.h"
#include "rahmen/ganzzahlwert.h"
#include "rahmen/werkzeugfehler.h"
#include "rahmen/zeigbar.h"
#include "simulation/simulation.h"
#include "simulation/vergleich.h"

namespace tarvello::sim {
namespace {

using rahmen::Werkzeugfehler;
using rahmen::Zeigbar;

// Takes everything from the last dot on, so "abend.1.PNG" gives ".png". Without a dot the result
// is empty, which matches no known ending.
std::string DateiendungKlein(std::string_view datei)
{
    const std::size_t punkt = datei.rfind('.');
    std::string endung(punkt == std::string_view::npos ? std::string_view() : datei.substr(punkt));
    // Shifts just A to Z by hand; the C library's tolower would depend on the locale.
    for (char& c : endung)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return endung;
}

// The lower-case ending serves the comparison alone; the name is returned as typed, so "Kurve.SVG"
// is accepted and keeps its capitals.
std::string Diagrammdatei(std::string_view datei)
{
    const std::string endung = DateiendungKlein(datei);
    if (endung != ".png" && endung != ".svg")
        throw Werkzeugfehler("--diagramm: '" + Zeigbar(datei) + "' endet weder auf .png noch auf .svg");
    return std::string(datei);
}

std::string Verzeichnis(std::string_view pfad)
{
    if (pfad.empty()) throw Werkzeugfehler("--permanenzen: leerer Verzeichnisname");
    return std::string(pfad);
}

// The arguments one after the other, with the value of an option either
// glued on with "=" or as the next argument.
class Argumentleser {
public:
    // Keeps views into the caller's strings rather than copies, so those must outlive the reader
    // and what Name and Wert return.
    explicit Argumentleser(std::span<const char* const> argumente) : argumente_(argumente) {}

    // Moves to the next argument and splits it; false at the end. Name, Wert and KeinWert refer to
    // the argument of the last call that returned true.
    bool Weiter()
    {
        if (naechstes_ >= argumente_.size()) return false;
        const std::string_view arg = argumente_[naechstes_++];
        // Cuts at the first "=" of a "--" argument, so "--variante=maxverlust=200" becomes the
        // name "--variante" with the value "maxverlust=200". Other arguments stay whole, which
        // keeps a file called "a=b.txt" in one piece; substr with npos then takes the entire text.
        const std::size_t gleich = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
        name_ = arg.substr(0, gleich);
        // Remembered apart from the text because "--seed=" has a glued value that is empty; Wert
        // must return that and not reach for the next argument.
        hatAngehaengt_ = gleich != std::string_view::npos;
        angehaengt_ = hatAngehaengt_ ? arg.substr(gleich + 1) : std::string_view();
        return true;
    }

    std::string_view Name() const { return name_; }

    // Call it once per option: in the separated form it consumes an argument, and a second call
    // would swallow the one after. The next argument is taken whatever it looks like, so "--ruin
    // -50" works.
    std::string_view Wert()
    {
        if (hatAngehaengt_) return angehaengt_;
        if (naechstes_ >= argumente_.size())
            throw Werkzeugfehler("Option '" + Zeigbar(name_) + "' braucht einen Wert");
        return argumente_[naechstes_++];
    }

    // An option without value must not have one glued on.
    void KeinWert() const
    {
        if (hatAngehaengt_) throw Werkzeugfehler("Option '" + Zeigbar(name_) + "' nimmt keinen Wert");
    }

private:
    std::span<const char* const> argumente_;
    std::size_t naechstes_ = 0;
    std::string_view name_;
    bool hatAngehaengt_ = false;
    std::string_view angehaengt_;  // the value after "=", when there is one
};

// "K/N", part K of N.
void TeilLesen(Aufruf& aufruf, std::string_view text)
{
    const std::size_t strich = text.find('/');
    // Built before any check, so a missing slash, a bad number and a part out of range all end in
    // the same message with the whole text in it.
    const Werkzeugfehler fehler("--teil: '" + Zeigbar(text) + "' ist kein Teil K/N (1 ≤ K ≤ N ≤ " +
                                std::to_string(simulation::HoechstensTeile) + ")");
    if (strich == std::string_view::npos) throw fehler;
    try {
        // N comes first because it is the upper limit for K: "3/8" sets Teile to 8 and then
        // accepts 3 from 1 to 8, while "9/8" fails. K starts at 1, which leaves Teil == 0 free to
        // mean a run without parts.
        aufruf.Teile = rahmen::GanzzahlLesen<std::uint32_t>("--teil", text.substr(strich + 1), 1, simulation::HoechstensTeile);
        aufruf.Teil = rahmen::GanzzahlLesen<std::uint32_t>("--teil", text.substr(0, strich), 1, aufruf.Teile);
    } catch (const Werkzeugfehler&) {
        throw fehler;
    }
}

// Stores the option the reader stands on. Each known option calls either Wert or KeinWert; a new
// one that called neither would ignore a glued value or leave a separate one to be read as the
// next argument.
void Option(Aufruf& aufruf, Argumentleser& leser)
{
    const std::string_view name = leser.Name();
    if (name == "--sitzungen") {
        aufruf.Sitzungen = rahmen::GanzzahlLesen<std::uint64_t>(name, leser.Wert(), 1, simulation::HoechstensSitzungen);
    } else if (name == "--coups") {
        aufruf.Coups = rahmen::GanzzahlLesen<std::uint32_t>(name, leser.Wert(), 1, simulation::HoechstensCoups);
    } else if (name == "--seed") {
        aufruf.Seed = rahmen::GanzzahlLesen<std::uint64_t>(name, leser.Wert(), 0, UINT64_MAX);
    } else if (name == "--threads") {
        aufruf.Threads = rahmen::GanzzahlLesen<unsigned>(name, leser.Wert(), 1, simulation::HoechstensThreads);
    } else if (name == "--anfangssaldo") {
        aufruf.Anfangssaldo = leser.Wert();
        backtest::AnfangssaldoPruefen(name, *aufruf.Anfangssaldo);
    } else if (name == "--maxverlust") {
        aufruf.MaxVerlust = leser.Wert();
        backtest::MaxVerlustPruefen(name, *aufruf.MaxVerlust);
    } else if (name == "--spiele") {
        aufruf.Spiele = backtest::SpielauswahlLesen(name, leser.Wert());
    } else if (name == "--ruin") {
        // The whole 32-bit range is allowed, negative balances included, whereas the two stops
        // below are distances and start at 1.
        aufruf.Ruin = rahmen::GanzzahlLesen<std::int32_t>(name, leser.Wert(), INT32_MIN, INT32_MAX);
    } else if (name == "--sitzungsgewinn") {
        aufruf.Stopps.Gewinn = rahmen::GanzzahlLesen<std::int32_t>(name, leser.Wert(), 1, simulation::HoechstensStopp);
    } else if (name == "--sitzungsverlust") {
        aufruf.Stopps.Verlust = rahmen::GanzzahlLesen<std::int32_t>(name, leser.Wert(), 1, simulation::HoechstensStopp);
    } else if (name == "--variante") {
        // Counts before the push, so the first variant is labelled "--variante 1".
        const std::string nummer = "--variante " + std::to_string(aufruf.Varianten.size() + 1);
        aufruf.Varianten.push_back(simulation::Variante::Lesen(nummer, leser.Wert()));
    } else if (name == "--raster") {
        aufruf.Raster.push_back(simulation::Rasterachse::Lesen(leser.Wert()));
    } else if (name == "--teil") {
        TeilLesen(aufruf, leser.Wert());
    } else if (name == "--teilergebnis") {
        aufruf.Teilergebnis = std::string(leser.Wert());
        if (aufruf.Teilergebnis->empty()) throw Werkzeugfehler("--teilergebnis: leerer Dateiname");
    } else if (name == "--zusammenfuehren") {
        leser.KeinWert();
        aufruf.Zusammenfuehren = true;
    } else if (name == "--diagramm") {
        aufruf.Diagramm = Diagrammdatei(leser.Wert());
    } else if (name == "--permanenzen") {
        aufruf.Permanenzen = Verzeichnis(leser.Wert());
    } else if (name == "--ueberschreiben") {
        leser.KeinWert();
        aufruf.Ueberschreiben = true;
    } else if (name == "--json") {
        leser.KeinWert();
        aufruf.Json = true;
    } else if (name == "--help" || name == "-h") {
        leser.KeinWert();
        aufruf.Hilfe = true;
    } else if (name.starts_with("-")) {
        // Catches a lone "-" and single-dash words too. A part's file whose name starts with a
        // dash has to be given as "./-name".
        throw Werkzeugfehler("unbekannte Option '" + Zeigbar(name) + "'");
    } else {
        aufruf.Dateien.emplace_back(name);
    }
}

// A merge takes its settings from the parts' files: besides them only
// what it writes.
void ZusammenfuehrenPruefen(const Aufruf& aufruf, const std::set<std::string, std::less<>>& genannt)
{
    // The set is sorted, so the message names the alphabetically first misplaced option:
    // "--threads 2 --coups 5" complains about "--coups".
    for (const std::string& name : genannt)
        if (name != "--zusammenfuehren" && name != "--json" && name != "--diagramm" && name != "--help")
            throw Werkzeugfehler("'" + name + "' gilt nicht mit '--zusammenfuehren', das außer den Dateien nur "
                                 "'--json' und '--diagramm' nimmt: die Einstellungen stehen in den Teilen");
    // The repeatable options never enter the set of names, so their lists are tested here and
    // below.
    if (!aufruf.Raster.empty())
        throw Werkzeugfehler("'--raster' gilt nicht mit '--zusammenfuehren', das außer den Dateien nur "
                             "'--json' und '--diagramm' nimmt: die Einstellungen stehen in den Teilen");
    if (!aufruf.Varianten.empty())
        throw Werkzeugfehler("'--variante' gilt nicht mit '--zusammenfuehren', das außer den Dateien nur "
                             "'--json' und '--diagramm' nimmt: die Einstellungen stehen in den Teilen");
    if (aufruf.Dateien.empty()) throw Werkzeugfehler("'--zusammenfuehren' braucht die Dateien der Teile");
}

void TeilPruefen(const Aufruf& aufruf)
{
    // Must stand before the early return, or a file named without "--teil" would be ignored in
    // silence.
    if (aufruf.Teilergebnis && aufruf.Teil == 0)
        throw Werkzeugfehler("'--teilergebnis' gilt nur zusammen mit '--teil'");
    if (aufruf.Teil == 0) return;
    if (!aufruf.Varianten.empty())
        throw Werkzeugfehler("'--teil' gilt nicht mit '--variante': die Teile einer Variante spielt ein Lauf mit "
                             "ihren Einstellungen allein");
    if (!aufruf.Seed)
        throw Werkzeugfehler("'--teil' braucht '--seed': ein gezogener Seed ließe sich in den anderen Teilen nicht "
                             "wiederholen");
    if (!aufruf.Teilergebnis) throw Werkzeugfehler("'--teil' braucht '--teilergebnis DATEI' für die Summen des Teils");
    if (aufruf.Diagramm)
        throw Werkzeugfehler("'--diagramm' gilt nicht mit '--teil': das Diagramm zeichnet '--zusammenfuehren'");
    // Equal numbers pass, with one session for each part; 4 parts of 3 sessions would leave one
    // empty.
    if (aufruf.Teile > aufruf.Sitzungen)
        throw Werkzeugfehler("--teil: " + std::to_string(aufruf.Teile) + " Teile, aber nur " +
                             std::to_string(aufruf.Sitzungen) + (aufruf.Sitzungen == 1 ? " Sitzung" : " Sitzungen"));
}

// Runs after RasterPruefen, so a call with both kinds of comparison has already ended there.
void VariantenPruefen(const Aufruf& aufruf)
{
    if (aufruf.Varianten.empty()) return;
    if (aufruf.Varianten.size() < simulation::WenigstensVarianten)
        throw Werkzeugfehler("--variante: mindestens zwei Varianten, eine allein vergleicht nichts");
    if (aufruf.Varianten.size() > simulation::HoechstensVarianten)
        throw Werkzeugfehler("--variante: höchstens acht Varianten");
    if (aufruf.Permanenzen)
        throw Werkzeugfehler("'--permanenzen' gilt nicht mit '--variante': die Dateien einer Variante schreibt ein "
                             "Lauf mit ihren Einstellungen allein");
}

// One or two different settings, at most HoechstensRasterzellen cells
// together and at least two; a map is itself a comparison on the same
// spins, so variants beside it would be a second one.
void RasterPruefen(const Aufruf& aufruf)
{
    if (aufruf.Raster.empty()) return;
    simulation::RasterachsenPruefen(aufruf.Raster);
    if (!aufruf.Varianten.empty())
        throw Werkzeugfehler("'--raster' gilt nicht mit '--variante': ein Raster vergleicht seine Zellen selbst auf "
                             "denselben Zahlen");
    if (aufruf.Permanenzen)
        throw Werkzeugfehler("'--permanenzen' gilt nicht mit '--raster': die Dateien einer Zelle schreibt ein Lauf "
                             "mit ihren Einstellungen allein");
}

}  // namespace

Aufruf Aufruf::Lesen(std::span<const char* const> argumente)
{
    Aufruf aufruf;
    Argumentleser leser(argumente);
    std::set<std::string, std::less<>> genannt;
    while (leser.Weiter()) {
        // Given twice, one of the two would be dropped without a word.
        const std::string_view name = leser.Name() == "-h" ? "--help" : leser.Name();
        // A comparison names each of its variants with the same option.
        if (name.starts_with("--") && name != "--variante" && name != "--raster" && !genannt.emplace(name).second)
            throw Werkzeugfehler("Option '" + Zeigbar(name) + "' ist mehrfach angegeben");
        Option(aufruf, leser);
    }
    // A merge leaves before the checks for playing runs, and Threads stays 0 because the merge
    // picks its own thread count.
    if (aufruf.Zusammenfuehren) {
        ZusammenfuehrenPruefen(aufruf, genannt);
        return aufruf;
    }
    // Plain arguments belong to a merge alone. A value after an option that takes none also ends
    // here: in "--json ja" the "ja" was collected as a file.
    if (!aufruf.Dateien.empty()) throw Werkzeugfehler("unerwartetes Argument '" + Zeigbar(aufruf.Dateien.front()) + "'");
    TeilPruefen(aufruf);
    if (aufruf.Ueberschreiben && !aufruf.Permanenzen)
        throw Werkzeugfehler("'--ueberschreiben' gilt nur zusammen mit '--permanenzen'");
    RasterPruefen(aufruf);
    VariantenPruefen(aufruf);
    // The option accepts 1 or more, so 0 means it was not given. hardware_concurrency may return 0
    // when the number is unknown, hence the lower limit of 1.
    if (aufruf.Threads == 0) aufruf.Threads = std::max(1u, std::thread::hardware_concurrency());
    return aufruf;
}

}  // namespace tarvello::sim
