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
// action that is rejected must leave the whole game as it was.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/dialoge.h"
#include "core/form1.h"
#include "core/spiel.h"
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

// Confirms a number; a rejected text leaves no trace, an accepted one is a coup.
std::vector<std::string> Tippen(Spiel& spiel, std::string_view text)
{
    spiel.Anzeige.Edit1 = text;
    const auto ergebnis = inv::Ausfuehren(spiel, tarvello::Button1Click);
    if (ergebnis.abgelehnt) return ergebnis.verletzt;
    std::vector<std::string> verletzt = inv::JederzeitVerletzt(spiel);
    for (std::string& regel : inv::NachCoupVerletzt(spiel)) verletzt.push_back(std::move(regel));
    return verletzt;
}

// The dialog keeps whatever was typed into its field, accepted or not.
std::vector<std::string> AnfangssaldoEingeben(Spiel& spiel, std::string_view text)
{
    spiel.Einstellung.Form2Edit1 = text;
    const auto ergebnis = inv::Ausfuehren(spiel, tarvello::Form2Button1Click);
    return ergebnis.abgelehnt ? ergebnis.verletzt : inv::JederzeitVerletzt(spiel);
}

std::vector<std::string> SpieleWaehlen(Spiel& spiel, std::string_view rest)
{
    const unsigned bits = rest.empty() ? 0u : static_cast<unsigned char>(rest[0]);
    spiel.Auswahl.ZweiDrittelGesetz = (bits & 1u) != 0;
    spiel.Auswahl.Favoritenspiel = (bits & 2u) != 0;
    return inv::JederzeitVerletzt(spiel);
}

std::vector<std::string> Handeln(Spiel& spiel, std::string_view zeile)
{
    if (!zeile.empty() && zeile[0] == 'A') return AnfangssaldoEingeben(spiel, zeile.substr(1));
    if (!zeile.empty() && zeile[0] == 'S') return SpieleWaehlen(spiel, zeile.substr(1));
    return Tippen(spiel, zeile);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    std::string_view rest(reinterpret_cast<const char*>(daten), groesse);
    Spiel spiel;
    tarvello::FormActivate(spiel, "01.01.26");
    Pruefen(inv::JederzeitVerletzt(spiel), 0, "(start)");

    for (int nummer = 1; !rest.empty(); ++nummer) {
        const std::size_t ende = rest.find('\n');
        const std::string_view zeile = rest.substr(0, ende);
        rest = ende == std::string_view::npos ? std::string_view{} : rest.substr(ende + 1);
        Pruefen(Handeln(spiel, zeile), nummer, zeile);
    }
    return 0;
}
