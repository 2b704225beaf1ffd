// Fuzz target for the directives of a permanence file ("!Anfangssaldo 500",
// "!Favoritenspiel an", ...): the input is one line of such a file.
//
// A line that names a directive is a directive only when it begins with "!",
// and what it hands on is the end of the line itself. The list reader
// (--zahlen) reads the line, trimmed of its comment and trailing blanks,
// as the same directive, or refuses it with one line of UTF-8. Played into a
// game (as the typed format plays every line) a directive never plays a
// coup, and the engine's rules hold after it and after the spins that
// follow. The checks know no directive by name: new ones come under them as
// they are added.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "backtest/backtest.h"
#include "permanenzdatei/direktive.h"
#include "permanenzdatei/zahlenleser.h"
#include "rahmen/utf8.h"
#include "rahmen/werkzeugfehler.h"
#include "support/invarianten.h"

namespace {

using tarvello::permanenzdatei::Direktive;
using tarvello::rahmen::Werkzeugfehler;
namespace inv = tarvello::invarianten;

[[noreturn]] void Befund(const std::string& was, std::string_view zeile)
{
    std::fprintf(stderr, "fuzz_direktive: %s: '%.*s'\n", was.c_str(), static_cast<int>(zeile.size()), zeile.data());
    std::abort();
}

void ErkennenPruefen(std::string_view zeile)
{
    const auto direktive = Direktive::Erkennen(zeile);
    if (!direktive) return;
    if (!zeile.starts_with('!')) Befund("a directive without '!'", zeile);
    const std::string_view text = direktive->Text;
    if (!text.empty() && (text.data() < zeile.data() || text.data() + text.size() != zeile.data() + zeile.size()))
        Befund("a directive's text is not the end of its line", zeile);
}

// What the list reader makes of a directive line: the line up to its
// comment, without the blanks at its end.
std::string_view Getrimmt(std::string_view zeile)
{
    zeile = zeile.substr(0, zeile.find('#'));
    while (!zeile.empty() && (zeile.back() == ' ' || zeile.back() == '\t')) zeile.remove_suffix(1);
    return zeile;
}

void ListePruefen(std::string_view zeile)
{
    // One line of a list; a line break inside would make it two.
    if (!zeile.starts_with('!') || zeile.find_first_of("\r\n") != std::string_view::npos) return;
    const std::string text = std::string(zeile) + "\n17\n";
    tarvello::permanenzdatei::Zahlenleser leser(std::string_view{text});
    tarvello::permanenzdatei::Permanenzeintrag eintrag;
    const std::string_view getrimmt = Getrimmt(zeile);
    const bool erkannt = tarvello::rahmen::IstGueltigesUtf8(getrimmt) && Direktive::Erkennen(getrimmt).has_value();
    try {
        if (!leser.Naechster(eintrag) || !eintrag.IstDirektive() || eintrag.Text != getrimmt)
            Befund("the list reader hands on another entry", zeile);
        if (!erkannt) Befund("the list reader takes what is no directive", zeile);
    } catch (const Werkzeugfehler& fehler) {
        const std::string_view meldung = fehler.what();
        if (meldung.find('\n') != std::string_view::npos || !tarvello::rahmen::IstGueltigesUtf8(meldung))
            Befund("the message is not one line of UTF-8", meldung);
        if (erkannt) Befund("the list reader refuses a directive", zeile);
    }
}

void RegelnPruefen(const tarvello::Sitzung& sitzung, const tarvello::Ergebnis& ergebnis, std::string_view zeile)
{
    std::vector<std::string> verletzt = inv::JederzeitVerletzt(sitzung.Zustand());
    if (ergebnis.Coup)
        for (std::string& regel : inv::NachCoupVerletzt(sitzung.Zustand())) verletzt.push_back(regel);
    if (!verletzt.empty()) Befund("the engine's rules break: " + verletzt.front(), zeile);
}

// The line played into a fresh game, then spins and the line once more.
void SpielPruefen(std::string_view zeile)
{
    tarvello::Sitzung sitzung;
    sitzung.FormActivate("01.01.26");
    const std::vector<std::string_view> zeilen = {zeile, "5", "17", "0", zeile, "36", "12"};
    for (const std::string_view z : zeilen) {
        const tarvello::Ergebnis& ergebnis = tarvello::backtest::ZeileSpielen(sitzung, z);
        if (Direktive::Erkennen(z) && ergebnis.Coup) Befund("a directive played a coup", z);
        RegelnPruefen(sitzung, ergebnis, z);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view zeile(reinterpret_cast<const char*>(daten), groesse);
    ErkennenPruefen(zeile);
    ListePruefen(zeile);
    SpielPruefen(zeile);
    return 0;
}
