// tarvello-beispielpermanenz ANZAHL SAAT: writes a permanence of ANZAHL
// spins of a fair wheel in the list format, oldest first, 16 to a line; the
// same SAAT gives the same spins on every machine. Not installed: it makes
// the example of the README's backtest and the speed checks.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "rahmen/prozess.h"
#include "zufall/gleichverteilt.h"
#include "zufall/xoshiro256ss.h"

namespace {

bool Lesen(std::string_view text, std::uint64_t& wert)
{
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    return fehler == std::errc() && ende == text.data() + text.size();
}

}  // namespace

int main(int argc, char* argv[])
{
    // On Windows: standard output in binary mode, the same bytes as on Linux.
    const tarvello::rahmen::Programmstart start(argc, argv);
    const auto argumente = start.Argumente();
    std::uint64_t anzahl = 0, saat = 0;
    if (argumente.size() != 2 || !Lesen(argumente[0], anzahl) || !Lesen(argumente[1], saat)) {
        std::fputs("Aufruf: tarvello-beispielpermanenz ANZAHL SAAT\n", stderr);
        return 2;
    }
    auto zufall = tarvello::zufall::Xoshiro256ss::AusSaat(saat);
    std::string text = "# " + std::to_string(anzahl) + " Coups eines fairen Kessels, xoshiro256** mit Saat " +
                       std::to_string(saat) + ", ältester Coup zuerst\n";
    for (std::uint64_t i = 0; i < anzahl; ++i) {
        text += std::to_string(tarvello::zufall::Radzahl(zufall));
        text += (i % 16 == 15 || i + 1 == anzahl) ? '\n' : ',';
        if (text.size() > (std::size_t{1} << 16)) {
            std::fwrite(text.data(), 1, text.size(), stdout);
            text.clear();
        }
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 2;
}
