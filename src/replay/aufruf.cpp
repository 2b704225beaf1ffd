/*
 * Reads the command line into an Aufruf in one pass and throws a Werkzeugfehler at the first
 * argument that does not fit. Lesen tells options from file names and fetches option values
 * through Wert, which may move the loop's index forward. The values are checked as they are read;
 * only the rule that ties '--groesse' to '--diagramm' waits for the end of the loop.
 */
#include "replay/aufruf.h"

#include <charconv>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "rahmen/werkzeugfehler.h"
#include "rahmen/zeigbar.h"

namespace tarvello::replay {
namespace {

using rahmen::Werkzeugfehler;
using rahmen::Zeigbar;

constexpr std::int32_t KleinsteBreite = TARVELLO_DIAGRAMM_KLEINSTE_BREITE;
constexpr std::int32_t KleinsteHoehe = TARVELLO_DIAGRAMM_KLEINSTE_HOEHE;
constexpr std::int32_t GroessteSeite = TARVELLO_DIAGRAMM_GROESSTE_SEITE;

// "--name VALUE" or "--name=VALUE": the value when `arg` is the option,
// taking the next argument when needed; nothing when it is another option.
std::optional<std::string_view> Wert(std::string_view name, std::string_view arg,
                                     std::span<const char* const> argumente, std::size_t& i)
{
    // i is the index of the loop in Lesen: moving it on keeps the value from being read as an
    // argument of its own. The value is taken even when it begins with "-", so "--diagramm --json"
    // makes "--json" the file name, which then fails for its ending.
    if (arg == name) {
        if (i + 1 >= argumente.size()) throw Werkzeugfehler("Option '" + std::string(name) + "' braucht einen Wert");
        return std::string_view(argumente[++i]);
    }
    // The test for '=' right after the name keeps a longer option with the same beginning from
    // matching. "--diagramm=" gives an empty value, not nullopt.
    if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=')
        return arg.substr(name.size() + 1);
    return std::nullopt;
}

// Ignores the case of ASCII letters in `text`: | 0x20 turns 'P' into 'p' and leaves '.' as it is.
// `endung` must therefore be given in lower case.
bool EndetAuf(std::string_view text, std::string_view endung)
{
    if (text.size() < endung.size()) return false;
    const std::string_view ende = text.substr(text.size() - endung.size());
    for (std::size_t i = 0; i < ende.size(); ++i)
        if ((ende[i] | 0x20) != endung[i]) return false;
    return true;
}

std::string DiagrammdateiPruefen(std::string_view datei)
{
    // An empty name fails here too, so in Lesen an empty Diagramm can only mean that the option
    // was not given.
    if (!EndetAuf(datei, ".png") && !EndetAuf(datei, ".svg"))
        throw Werkzeugfehler("die Diagrammdatei '" + Zeigbar(datei) + "' muss auf .png oder .svg enden");
    return std::string(datei);
}

// `gueltig` is only ever cleared, never set again, so one test after both sides is enough.
std::int32_t Seite(std::string_view text, std::int32_t kleinste, bool& gueltig)
{
    std::int32_t wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // The number has to use up the whole text: "600px" stops early at 'p', and a number too large
    // for 32 bits comes back with an error code.
    gueltig = gueltig && fehler == std::errc() && ende == text.data() + text.size() && !text.empty() &&
              text[0] != '-' && wert >= kleinste && wert <= GroessteSeite;
    return wert;
}

// "BxH", width by height in pixels.
void GroesseLesen(std::string_view text, Aufruf& aufruf)
{
    // Split at the first 'x': "1200x600x2" leaves "600x2" for the height, which Seite refuses.
    const std::size_t x = text.find('x');
    bool gueltig = x != std::string_view::npos;
    if (gueltig) {
        aufruf.Breite = Seite(text.substr(0, x), KleinsteBreite, gueltig);
        aufruf.Hoehe = Seite(text.substr(x + 1), KleinsteHoehe, gueltig);
    }
    if (!gueltig)
        throw Werkzeugfehler("Größe '" + Zeigbar(text) + "' ist ungültig: BREITExHÖHE in Pixeln, Breite " +
                             std::to_string(KleinsteBreite) + " bis " + std::to_string(GroessteSeite) + ", Höhe " +
                             std::to_string(KleinsteHoehe) + " bis " + std::to_string(GroessteSeite) +
                             ", z. B. 1200x600");
}

// Given twice, one of the two would be dropped without a word.
void NichtWiederholt(std::string_view arg, std::set<std::string, std::less<>>& genannt)
{
    // Cut at '=', so that "--groesse 800x600" and "--groesse=800x600" count as the same option;
    // without '=' the whole argument is the name.
    std::string_view name = arg.substr(0, arg.find('='));
    if (name == "-h") name = "--help";
    if (!genannt.emplace(name).second) throw Werkzeugfehler("Option '" + Zeigbar(name) + "' ist mehrfach angegeben");
}

}  // namespace

Aufruf Aufruf::Lesen(std::span<const char* const> argumente)
{
    Aufruf aufruf;
    // A flag of its own, because Datei starts as "-" and "-" may also be given explicitly.
    bool dateiGenannt = false;
    bool nurNochDateien = false;
    bool groesseGenannt = false;
    std::set<std::string, std::less<>> genannt;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string_view arg = argumente[i];
        // A lone "-" is a file name, hence the size test.
        const bool option = !nurNochDateien && arg.size() > 1 && arg.front() == '-';
        // A value given as the next argument does not come by here, since Wert has already stepped
        // over it.
        if (option && arg != "--") NichtWiederholt(arg, genannt);
        if (option && arg == "--") {
            nurNochDateien = true;
        } else if (option && arg == "--json") {
            aufruf.Json = true;
        } else if (option && arg == "--zahlen") {
            aufruf.Zahlen = true;
        } else if (option && arg == "--statistik") {
            aufruf.Statistik = true;
        } else if (option && (arg == "--help" || arg == "-h")) {
            aufruf.Hilfe = true;
        } else if (const auto datei = option ? Wert("--diagramm", arg, argumente, i) : std::nullopt) {
            aufruf.Diagramm = DiagrammdateiPruefen(*datei);
        } else if (const auto groesse = option ? Wert("--groesse", arg, argumente, i) : std::nullopt) {
            GroesseLesen(*groesse, aufruf);
            groesseGenannt = true;
        } else if (option) {
            // A switch with a value, such as "--json=1", matches none of the branches above and
            // ends here as well.
            throw Werkzeugfehler("unbekannte Option '" + Zeigbar(arg) + "'");
        } else if (dateiGenannt) {
            throw Werkzeugfehler("mehr als eine Datei angegeben: '" + Zeigbar(aufruf.Datei) + "' und '" +
                                 Zeigbar(arg) + "'");
        } else {
            aufruf.Datei = arg;
            dateiGenannt = true;
        }
    }
    // Tested only now, so that '--groesse' may stand before '--diagramm'.
    if (groesseGenannt && aufruf.Diagramm.empty())
        throw Werkzeugfehler("'--groesse' gilt nur zusammen mit '--diagramm'");
    return aufruf;
}

}  // namespace tarvello::replay
