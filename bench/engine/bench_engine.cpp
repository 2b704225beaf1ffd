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
#include "zahlenfolge.h"

namespace {

using tarvello::bench::Zahlenfolge;
using tarvello::bench::Zahltexte;

// Confirms the numbers of `folge` one after the other, round and round,
// with `bestaetigen(sitzung, zahl)`. Argument 0: the default selection
// (two-thirds law); 1: both games.
template <typename Zahl, typename Bestaetigen>
void Bestaetigungen(benchmark::State& state, const std::vector<Zahl>& folge, Bestaetigen bestaetigen)
{
    const bool beideSpiele = state.range(0) == 1;
    tarvello::Sitzung sitzung;
    sitzung.FormActivate("01.01.26");
    sitzung.CheckBox1Click(beideSpiele);

    std::size_t naechste = 0;
    for (auto _ : state) {
        const tarvello::Ergebnis& ergebnis = bestaetigen(sitzung, folge[naechste]);
        naechste = (naechste + 1) % folge.size();
        benchmark::DoNotOptimize(&ergebnis);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(beideSpiele ? "both games" : "two-thirds law");
}

void BM_Bestaetigung(benchmark::State& state)
{
    Bestaetigungen(state, Zahltexte(),
                   [](tarvello::Sitzung& sitzung, const std::string& text) -> const tarvello::Ergebnis& {
                       return sitzung.Bestaetigen(text);
                   });
}
BENCHMARK(BM_Bestaetigung)->Arg(0)->Arg(1);

void BM_ZahlBestaetigen(benchmark::State& state)
{
    Bestaetigungen(state, Zahlenfolge(),
                   [](tarvello::Sitzung& sitzung, std::int32_t zahl) -> const tarvello::Ergebnis& {
                       return sitzung.ZahlBestaetigen(zahl);
                   });
}
BENCHMARK(BM_ZahlBestaetigen)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
