// One confirmation through the engine alone: the OK command with its 22
// steps through the session's front door, without any window. Reported as
// entries per second.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sitzung/sitzung.h"

namespace {

// A fixed stream of wheel numbers as the player types them. Random numbers
// reach every path of a real evening: signals, bets, wins and restarts.
std::vector<std::string> Zahlenfolge()
{
    std::vector<std::string> folge(4096);
    std::uint32_t zustand = 2026;
    for (std::string& zahl : folge) {
        zustand = zustand * 1664525u + 1013904223u;
        zahl = std::to_string((zustand >> 8) % 37);
    }
    return folge;
}

// Argument 0: the default selection (two-thirds law); 1: both games.
void BM_Bestaetigung(benchmark::State& state)
{
    const std::vector<std::string> folge = Zahlenfolge();
    tarvello::Sitzung sitzung;
    sitzung.FormActivate("01.01.26");
    sitzung.CheckBox1Click(state.range(0) == 1);

    std::size_t naechste = 0;
    for (auto _ : state) {
        const tarvello::Ergebnis& ergebnis = sitzung.Bestaetigen(folge[naechste]);
        naechste = (naechste + 1) % folge.size();
        benchmark::DoNotOptimize(&ergebnis);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(state.range(0) == 1 ? "both games" : "two-thirds law");
}
BENCHMARK(BM_Bestaetigung)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
