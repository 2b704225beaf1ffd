// The workload that the engine's profile-guided build is trained on (see
// src/CMakeLists.txt): bench_engine's numbers, typed as text and handed over
// as numbers, with each selection of games, and now and then a typo. A
// fixed number of confirmations, so that the profile, and the build made
// with it, come out the same on every run.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "sitzung/sitzung.h"
#include "zahlenfolge.h"

namespace {

constexpr int Runden = 25;  // times through the 4096 numbers, per way and selection

tarvello::Sitzung GestarteteSitzung(bool beideSpiele)
{
    tarvello::Sitzung sitzung;
    sitzung.FormActivate("01.01.26");
    sitzung.CheckBox1Click(beideSpiele);
    return sitzung;
}

}  // namespace

int main()
{
    const std::vector<std::int32_t> zahlen = tarvello::bench::Zahlenfolge();
    const std::vector<std::string> texte = tarvello::bench::Zahltexte();
    std::int64_t einsatz = 0;
    for (const bool beideSpiele : {false, true}) {
        tarvello::Sitzung alsText = GestarteteSitzung(beideSpiele);
        tarvello::Sitzung alsZahl = GestarteteSitzung(beideSpiele);
        tarvello::Sitzung getippt = GestarteteSitzung(beideSpiele);
        for (int runde = 0; runde < Runden; ++runde) {
            for (std::size_t i = 0; i < zahlen.size(); ++i) {
                einsatz += alsText.Bestaetigen(texte[i]).Einsatz;
                einsatz += alsZahl.ZahlBestaetigen(zahlen[i]).Einsatz;
            }
        }
        // The window's way, field and OK, with a typo in every 16 entries.
        for (std::size_t i = 0; i < texte.size(); ++i) {
            getippt.Edit1(i % 16 == 0 ? "x" : texte[i]);
            einsatz += getippt.Button1Click().Einsatz;
        }
    }
    std::printf("%lld pieces staked\n", static_cast<long long>(einsatz));
    return 0;
}
