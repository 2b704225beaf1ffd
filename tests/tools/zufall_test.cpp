// The random spins the example permanence and the simulator draw: the
// generators against their published values, the draw of a wheel number.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "tools/zufall.h"

namespace {

using namespace tarvello::zufall;

TEST(Zufall, SplitMix64NacheinanderUndDirekt)
{
    constexpr std::array<std::uint64_t, 5> erwartet = {6457827717110365317u, 3203168211198807973u,
                                                       9817491932198370423u, 4593380528125082431u,
                                                       16408922859458223821u};
    SplitMix64 mix(1234567);
    for (std::uint64_t k = 1; k <= erwartet.size(); ++k) {
        EXPECT_EQ(mix(), erwartet[k - 1]) << k;
        EXPECT_EQ(SplitMix64Ausgabe(1234567, k), erwartet[k - 1]) << k;
    }
}

TEST(Zufall, Xoshiro256ssAusBekanntemZustand)
{
    Xoshiro256ss zufall({1, 2, 3, 4});
    EXPECT_EQ(zufall(), 11520u);
    EXPECT_EQ(zufall(), 0u);
    EXPECT_EQ(zufall(), 1509978240u);
    EXPECT_EQ(zufall(), 1215971899390074240u);
}

// A generator that hands out fixed 64-bit values, to reach the rejection.
struct Folge {
    std::array<std::uint64_t, 3> werte;
    std::size_t naechster = 0;
    std::uint64_t operator()() { return werte[naechster++]; }
};

TEST(Zufall, RadzahlVerwirftDenUeberhangUndTrifftAlle)
{
    // x = 0 gives a product with low bits 0, below 2^64 mod 37 = 12: drawn
    // again. The largest x gives 36, never 37.
    Folge folge{{0, ~std::uint64_t{0}, 0}};
    EXPECT_EQ(Radzahl(folge), 36u);
    EXPECT_EQ(folge.naechster, 2u);

    std::array<int, 37> gesehen{};
    auto zufall = Xoshiro256ss::AusSaat(1);
    for (int i = 0; i < 37 * 200; ++i) {
        const std::uint32_t zahl = Radzahl(zufall);
        ASSERT_LT(zahl, 37u);
        ++gesehen[zahl];
    }
    for (int zahl = 0; zahl < 37; ++zahl) EXPECT_GT(gesehen[zahl], 0) << zahl;
}

}  // namespace
