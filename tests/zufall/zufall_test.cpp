// The random spins the example permanence and the simulator draw, pinned
// down so that a seed gives the same spins on every build: the generators
// against their published values, each session's generator against spins
// computed apart from this code, and the exact edge of the rejection in the
// unbiased draw of a wheel number.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "zufall/gleichverteilt.h"
#include "zufall/sitzungszufall.h"
#include "zufall/splitmix64.h"
#include "zufall/xoshiro256ss.h"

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

// Session n starts from SplitMix64's outputs 4n-3 to 4n, so a far session
// needs none of the others. The spins below were computed from the
// published algorithms by a separate program.
TEST(Zufall, SitzungenZiehenDieFestgelegtenZahlen)
{
    struct Fall {
        std::uint64_t seed, sitzung;
        std::vector<std::uint32_t> zahlen;
    };
    for (const Fall& fall : {Fall{1234567, 1, {7, 3, 2, 33, 23, 16, 33, 13, 12, 7, 27, 11}},
                             Fall{1234567, 2, {36, 8, 7, 3, 6, 25, 32, 32, 36, 24, 4, 32}},
                             Fall{1, 100000, {4, 30, 14, 17, 13, 25, 19, 27, 11, 36, 33, 33}}}) {
        Xoshiro256ss generator = Sitzungszufall(fall.seed, fall.sitzung);
        std::vector<std::uint32_t> gezogen;
        for (std::size_t i = 0; i < fall.zahlen.size(); ++i) gezogen.push_back(Radzahl(generator));
        EXPECT_EQ(gezogen, fall.zahlen) << "Seed " << fall.seed << ", Sitzung " << fall.sitzung;
    }
}

// Hands out fixed 64-bit draws and counts how many were taken.
struct Vorgabe {
    std::vector<std::uint64_t> zuege;
    std::size_t genommen = 0;
    std::uint64_t operator()() { return zuege.at(genommen++); }
};

// The low half of x * 37 is x * 37 mod 2^64; below 2^64 mod 37 = 12 the draw
// is thrown away, from 12 on it is kept, and the high half is the number.
TEST(Zufall, RadzahlVerwirftGenauUnterZwoelf)
{
    struct Fall {
        std::vector<std::uint64_t> zuege;
        std::uint32_t zahl;
        std::size_t genommen;
    };
    for (const Fall& fall : {
             Fall{{0, ~std::uint64_t{0}}, 36, 2},     // low half 0: thrown away; the largest draw gives 36, never 37
             Fall{{1495681951922396077u, 5}, 0, 2},   // low half 1 (high half 3): thrown away
             Fall{{1495681951922396078u}, 3, 1},      // low half 38: kept
             Fall{{16452501471146356847u, 5}, 0, 2},  // low half 11, the last one thrown away
             Fall{{17948183423068752924u}, 36, 1},    // low half 12, the first one kept
             Fall{{0, 1495681951922396077u, 0, UINT64_MAX / 2}, 18, 4},  // as often as it takes
         }) {
        Vorgabe vorgabe{fall.zuege};
        EXPECT_EQ(Radzahl(vorgabe), fall.zahl) << "erster Zug " << fall.zuege.front();
        EXPECT_EQ(vorgabe.genommen, fall.genommen) << "erster Zug " << fall.zuege.front();
    }
}

TEST(Zufall, RadzahlTrifftJedeZahl)
{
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
