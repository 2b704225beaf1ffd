// The text of a double without floating-point std::to_chars (the
// WebAssembly build's C++ library lacks it) against std::to_chars itself,
// over doubles of every kind: random bit patterns, short decimals, whole
// numbers beyond 2^53, every power of two and of ten, the subnormals and
// the ends of the range.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "rahmen/kommazahltext.h"

namespace {

std::string ToChars(double wert)
{
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, wert).ptr);
}

double ToCharsAufStellen(double wert, int stellen)
{
    char text[40];
    const auto ende = std::to_chars(text, text + sizeof text, wert, std::chars_format::scientific, stellen - 1).ptr;
    double gerundet = wert;  // as bericht/ and rahmen/ call it: out of range keeps the value
    std::from_chars(text, ende, gerundet);
    return gerundet;
}

// The text rests on printf and strtod rounding correctly, as glibc's and
// emscripten's do. The Windows C runtime does not (under Wine the last
// digit of some %.*e texts is off), and the Windows programs keep
// std::to_chars, so there the fallback is neither used nor comparable.
#ifdef _WIN32
#define NUR_WO_PRINTF_GENAU_RUNDET() GTEST_SKIP() << "printf rundet hier nicht genau; std::to_chars gilt"
#else
#define NUR_WO_PRINTF_GENAU_RUNDET() static_cast<void>(0)
#endif

// Finite doubles of every kind, both signs.
std::vector<double> Proben()
{
    std::vector<double> proben = {0.0, 1.0, 0.1, 0.5, 2.5, 1e22, 1e23, 5e-324, 9007199254740993.0,
                                  std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::epsilon()};
    for (int e = -1074; e <= 1023; ++e) proben.push_back(std::ldexp(1.0, e));
    for (int e = -323; e <= 308; ++e) proben.push_back(std::strtod(("1e" + std::to_string(e)).c_str(), nullptr));
    std::mt19937_64 zufall(36);
    for (int i = 0; i < 60000; ++i) {
        const double wert = std::bit_cast<double>(zufall());
        if (std::isfinite(wert)) proben.push_back(wert);
    }
    // Short decimals, as reports have them, and whole numbers around 2^53
    // and up to 10^23, where plain and scientific are about as long.
    for (int i = 0; i < 30000; ++i) {
        proben.push_back(static_cast<double>(zufall() % 2000001) / std::pow(10.0, static_cast<int>(zufall() % 12)));
        proben.push_back(static_cast<double>(zufall() >> (zufall() % 64)) * std::pow(10.0, static_cast<int>(zufall() % 8)));
    }
    const std::size_t anzahl = proben.size();
    for (std::size_t i = 0; i < anzahl; ++i) proben.push_back(-proben[i]);
    return proben;
}

TEST(Kommazahltext, KuerzesterTextWieToChars)
{
    NUR_WO_PRINTF_GENAU_RUNDET();
    int falsch = 0;
    for (const double wert : Proben()) {
        const std::string erwartet = ToChars(wert);
        const std::string ist = tarvello::rahmen::KuerzesterTextOhneToChars(wert);
        if (ist != erwartet && ++falsch <= 10)
            ADD_FAILURE() << std::bit_cast<std::uint64_t>(wert) << ": " << ist << " statt " << erwartet;
    }
    EXPECT_EQ(falsch, 0);
}

TEST(Kommazahltext, AufStellenWieToChars)
{
    NUR_WO_PRINTF_GENAU_RUNDET();
    int falsch = 0;
    for (const double wert : Proben())
        for (int stellen = 1; stellen <= 17; stellen += wert > 0 ? 1 : 4) {
            const double erwartet = ToCharsAufStellen(wert, stellen);
            const double ist = tarvello::rahmen::AufStellenOhneToChars(wert, stellen);
            if (std::bit_cast<std::uint64_t>(ist) != std::bit_cast<std::uint64_t>(erwartet) && ++falsch <= 10)
                ADD_FAILURE() << ToChars(wert) << " auf " << stellen << " Stellen: " << ToChars(ist) << " statt "
                              << ToChars(erwartet);
        }
    EXPECT_EQ(falsch, 0);
}

}  // namespace
