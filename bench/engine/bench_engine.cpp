// One confirmation through the engine alone: the OK command with its 22
// steps through the session's front door, without any window. Reported as
// entries per second: BM_Bestaetigung types each number as text (the window
// and the replay tool), BM_ZahlBestaetigen hands it over as the number (the
// simulator).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sitzung/sitzung.h"

namespace {

// A fixed stream of wheel numbers. Random numbers reach every path of a
// real evening: signals, bets, wins and restarts.
std::vector<std::int32_t> Zahlenfolge()
{
    std::vector<std::int32_t> folge(4096);
    std::uint32_t zustand = 2026;
    for (std::int32_t& zahl : folge) {
        zustand = zustand * 1664525u + 1013904223u;
        zahl = static_cast<std::int32_t>((zustand >> 8) % 37);
    }
    return folge;
}

// The same numbers as the player types them.
std::vector<std::string> Zahltexte()
{
    std::vector<std::string> texte;
    for (std::int32_t zahl : Zahlenfolge()) texte.push_back(std::to_string(zahl));
    return texte;
}

tarvello::Sitzung GestarteteSitzung(bool beideSpiele)
{
    tarvello::Sitzung sitzung;
    sitzung.FormActivate("01.01.26");
    sitzung.CheckBox1Click(beideSpiele);
    return sitzung;
}

const char* Spiele(const benchmark::State& state)
{
    return state.range(0) == 1 ? "both games" : "two-thirds law";
}

// Argument 0: the default selection (two-thirds law); 1: both games.
void BM_Bestaetigung(benchmark::State& state)
{
    const std::vector<std::string> folge = Zahltexte();
    tarvello::Sitzung sitzung = GestarteteSitzung(state.range(0) == 1);

    std::size_t naechste = 0;
    for (auto _ : state) {
        const tarvello::Ergebnis& ergebnis = sitzung.Bestaetigen(folge[naechste]);
        naechste = (naechste + 1) % folge.size();
        benchmark::DoNotOptimize(&ergebnis);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(Spiele(state));
}
BENCHMARK(BM_Bestaetigung)->Arg(0)->Arg(1);

void BM_ZahlBestaetigen(benchmark::State& state)
{
    const std::vector<std::int32_t> folge = Zahlenfolge();
    tarvello::Sitzung sitzung = GestarteteSitzung(state.range(0) == 1);

    std::size_t naechste = 0;
    for (auto _ : state) {
        const tarvello::Ergebnis& ergebnis = sitzung.ZahlBestaetigen(folge[naechste]);
        naechste = (naechste + 1) % folge.size();
        benchmark::DoNotOptimize(&ergebnis);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(Spiele(state));
}
BENCHMARK(BM_ZahlBestaetigen)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
