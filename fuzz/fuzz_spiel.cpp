// Fuzz target for the whole engine. The input is an evening at the table,
// one action per line:
//
//   A<text>   the start-balance dialog confirmed with <text> in its field
//   S<c>      the game selection: bit 0 of <c> plays the two-thirds law,
//             bit 1 the favourites game ("S0" to "S3")
//   <text>    any other line is typed into the input field and confirmed
//             with OK: numbers, and texts that must be rejected
//
// After every action the engine's rules must hold (tests/support), and an
// action that is rejected must leave the whole game as it was. A second
// session gets every typed line in one piece (Sitzung::Bestaetigen, which
// takes a short way for a plain number) and must end up exactly where
// typing and OK leave the first.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/spiel.h"
#include "sitzung/sitzung.h"
#include "support/invarianten.h"

namespace {

using tarvello::Spiel;
namespace inv = tarvello::invarianten;

void TextAusgeben(std::string_view text)
{
    for (unsigned char c : text) std::fprintf(stderr, c >= 32 && c < 127 ? "%c" : "\\x%02x", c);
}

// Reports the broken rules with the action that broke them and ends the run,
// so that libFuzzer keeps the input as a reproducer.
void Pruefen(const std::vector<std::string>& verletzt, int zeile, std::string_view aktion)
{
    if (verletzt.empty()) return;
    std::fprintf(stderr, "fuzz_spiel: line %d \"", zeile);
    TextAusgeben(aktion);
    std::fprintf(stderr, "\" breaks the engine's rules:\n");
    for (const std::string& regel : verletzt) std::fprintf(stderr, "  %s\n", regel.c_str());
    std::abort();
}

// Runs one action through both sessions and checks what it did.
std::vector<std::string> Handeln(tarvello::Sitzung& sitzung, tarvello::Sitzung& inEinemStueck, std::string_view zeile)
{
    const char art = zeile.empty() ? '\0' : zeile[0];
    // The dialog keeps whatever was typed into its field, accepted or not.
    if (art == 'A') {
        sitzung.Form2Edit1(zeile.substr(1));
        inEinemStueck.Form2Edit1(zeile.substr(1));
    } else if (art != 'S') {
        sitzung.Edit1(zeile);
    }
    const Spiel vorher = sitzung.Zustand();

    const tarvello::Ergebnis* ergebnis = nullptr;
    const tarvello::Ergebnis* ergebnisInEinemStueck = nullptr;
    if (art == 'A') {
        ergebnis = &sitzung.Form2Button1Click();
        ergebnisInEinemStueck = &inEinemStueck.Form2Button1Click();
    } else if (art == 'S') {
        const unsigned bits = zeile.size() < 2 ? 0u : static_cast<unsigned char>(zeile[1]);
        const auto waehlen = [bits](tarvello::Sitzung& s) {
            s.CheckBox2Click((bits & 1u) != 0);
            return &s.CheckBox1Click((bits & 2u) != 0);
        };
        ergebnis = waehlen(sitzung);
        ergebnisInEinemStueck = waehlen(inEinemStueck);
    } else {
        ergebnis = &sitzung.Button1Click();
        ergebnisInEinemStueck = &inEinemStueck.Bestaetigen(zeile);
    }
    std::vector<std::string> verletzt = inv::BefehlVerletzt(vorher, sitzung.Zustand(), *ergebnis);
    for (const std::string& teil : inv::Unterschiede(sitzung.Zustand(), inEinemStueck.Zustand()))
        verletzt.push_back("confirming the line in one piece left " + teil + " otherwise than typing it");
    if (!(*ergebnisInEinemStueck == *ergebnis))
        verletzt.push_back("confirming the line in one piece had another outcome than typing it");
    return verletzt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    std::string_view rest(reinterpret_cast<const char*>(daten), groesse);
    tarvello::Sitzung sitzung, inEinemStueck;
    sitzung.FormActivate("01.01.26");
    inEinemStueck.FormActivate("01.01.26");
    Pruefen(inv::JederzeitVerletzt(sitzung.Zustand()), 0, "(start)");

    for (int nummer = 1; !rest.empty(); ++nummer) {
        const std::size_t ende = rest.find('\n');
        const std::string_view zeile = rest.substr(0, ende);
        rest = ende == std::string_view::npos ? std::string_view{} : rest.substr(ende + 1);
        Pruefen(Handeln(sitzung, inEinemStueck, zeile), nummer, zeile);
    }
    return 0;
}
