// Fuzz target for the text of tarvello-sim --variante ("spiele=favoriten
// anfangssaldo=500 ..."): the input is that text.
//
// It is read as a variant or refused with one line of UTF-8 that names the
// option. A variant it reads is named in reports and legends by its own
// text, one line without control characters, which reads back as the same
// variant. Played, its settings become the lines a session file begins with:
// each is a directive that the game takes; one session played with them and
// written as a permanence replays, through either reader of tarvello-replay,
// to the final balance the simulator reported, and the engine's rules hold
// after every line. New settings and directives come under these checks as
// they are added to the variant and to the plan.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "backtest/backtest.h"
#include "permanenzdatei/direktive.h"
#include "rahmen/utf8.h"
#include "rahmen/werkzeugfehler.h"
#include "simulation/simulation.h"
#include "simulation/simulationsplan.h"
#include "simulation/sitzungsspieler.h"
#include "simulation/variante.h"
#include "support/invarianten.h"

namespace {

using namespace tarvello::simulation;
using tarvello::rahmen::IstGueltigesUtf8;
using tarvello::rahmen::Werkzeugfehler;
namespace inv = tarvello::invarianten;

constexpr std::string_view Name = "--variante 1";

[[noreturn]] void Befund(const char* was, std::string_view text)
{
    std::fprintf(stderr, "fuzz_variante: %s: '%.*s'\n", was, static_cast<int>(text.size()), text.data());
    std::abort();
}

void EineZeile(std::string_view text, const char* was)
{
    if (text.empty() || !IstGueltigesUtf8(text)) Befund(was, text);
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) Befund(was, text);
}

void RegelnPruefen(const tarvello::Sitzung& sitzung, const tarvello::Ergebnis& ergebnis, std::string_view zeile)
{
    std::vector<std::string> verletzt = inv::JederzeitVerletzt(sitzung.Zustand());
    if (ergebnis.Coup)
        for (std::string& regel : inv::NachCoupVerletzt(sitzung.Zustand())) verletzt.push_back(regel);
    if (!verletzt.empty()) Befund(("the engine's rules break: " + verletzt.front()).c_str(), zeile);
}

// The lines before the first spin: directives, each taken by the game.
void VorspannPruefen(const Simulationsplan& plan)
{
    tarvello::Sitzung sitzung;
    sitzung.FormActivate("01.01.26");
    for (const std::string& zeile : plan.Vorspann) {
        EineZeile(zeile, "a line before the spins is no single line of UTF-8");
        if (!tarvello::permanenzdatei::Direktive::Erkennen(zeile)) Befund("a line before the spins is no directive", zeile);
        const tarvello::Ergebnis& ergebnis = tarvello::backtest::ZeileSpielen(sitzung, zeile);
        if (!ergebnis.Angenommen || ergebnis.Coup) Befund("the game does not take a line before the spins", zeile);
        RegelnPruefen(sitzung, ergebnis, zeile);
    }
}

// One session as the simulator plays and writes it, replayed by both readers.
void SitzungPruefen(Simulationsplan plan)
{
    plan.Permanenzen = true;
    Sitzungsspieler spieler(plan, "01.01.26");
    const Sitzungsbilanz& bilanz = spieler.Spielen(1);
    tarvello::backtest::Backtestauftrag auftrag;
    auftrag.Heute = "01.01.26";
    for (const auto format : {tarvello::permanenzdatei::Permanenzformat::Getippt,
                              tarvello::permanenzdatei::Permanenzformat::Liste}) {
        try {
            const auto ergebnis = tarvello::backtest::Backtest(spieler.Permanenztext(), format, auftrag, nullptr);
            if (ergebnis.Endsaldo != bilanz.Endsaldo) Befund("the session file replays to another balance", spieler.Permanenztext());
        } catch (const Werkzeugfehler& fehler) {
            Befund("the session file is refused", fehler.what());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    Variante variante;
    try {
        variante = Variante::Lesen(Name, text);
    } catch (const Werkzeugfehler& fehler) {
        const std::string_view meldung = fehler.what();
        EineZeile(meldung, "the message is not one line of UTF-8");
        if (!meldung.starts_with(Name)) Befund("the message does not name the option", meldung);
        return 0;
    }
    const std::string name = variante.Text();
    EineZeile(name, "the variant's name is not one line of UTF-8");
    try {
        if (name == "Vorgaben" ? variante != Variante{} : Variante::Lesen(Name, name) != variante)
            Befund("the variant's name reads back as another variant", name);
    } catch (const Werkzeugfehler& fehler) {
        Befund("the variant's name is refused", fehler.what());
    }

    Simulationsauftrag vorgaben;
    vorgaben.Sitzungen = 1;
    vorgaben.Coups = 60;
    vorgaben.Seed = 11;
    const Simulationsplan plan = Simulationsplan::Aus(variante.Auftrag(vorgaben), false);
    VorspannPruefen(plan);
    SitzungPruefen(plan);
    return 0;
}
