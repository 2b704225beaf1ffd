// The random spins are pinned down so that a seed gives the same sessions on
// every build: the generators against their published reference values, the
// number method against its rule.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "tools/zufall.h"

namespace {

using namespace tarvello::zufall;

TEST(Zufall, SplitMix64GibtDieVeroeffentlichtenWerte)
{
    const std::array<std::uint64_t, 5> erwartet{6457827717110365317u, 3203168211198807973u, 9817491932198370423u,
                                                4593380528125082431u, 16408922859458223821u};
    SplitMix64 folge(1234567);
    for (std::uint64_t k = 1; k <= erwartet.size(); ++k) {
        EXPECT_EQ(folge(), erwartet[k - 1]) << "Ausgabe " << k << " der Folge";
        EXPECT_EQ(SplitMix64::Ausgabe(1234567, k), erwartet[k - 1]) << "Ausgabe " << k << " direkt";
    }
}

TEST(Zufall, Xoshiro256GibtDieVeroeffentlichtenWerte)
{
    Xoshiro256 generator({1, 2, 3, 4});
    for (const std::uint64_t erwartet : {11520ull, 0ull, 1509978240ull, 1215971899390074240ull})
        EXPECT_EQ(generator(), erwartet);
}

// Session n starts from SplitMix64's outputs 4n-3 to 4n, so a far session
// needs none of the others. The spins below were computed apart from this
// code, from the published algorithms.
TEST(Zufall, SitzungenZiehenDieFestgelegtenZahlen)
{
    const std::vector<std::pair<std::uint64_t, std::vector<int>>> faelle = {
        {1, {7, 3, 2, 33, 23, 16, 33, 13, 12, 7, 27, 11}},
        {2, {36, 8, 7, 3, 6, 25, 32, 32, 36, 24, 4, 32}},
    };
    for (const auto& [sitzung, zahlen] : faelle) {
        Xoshiro256 generator = Xoshiro256::FuerSitzung(1234567, sitzung);
        std::vector<int> gezogen;
        for (std::size_t i = 0; i < zahlen.size(); ++i) gezogen.push_back(Zahl0bis36(generator));
        EXPECT_EQ(gezogen, zahlen) << "Sitzung " << sitzung;
    }
}

// Hands out fixed 64-bit draws and counts how many were taken.
struct Vorgabe {
    std::vector<std::uint64_t> zuege;
    std::size_t genommen = 0;
    std::uint64_t operator()() { return zuege.at(genommen++); }
};

TEST(Zufall, LemireVerwirftNurDieUeberzaehligenZuege)
{
    ASSERT_EQ(Verwerfgrenze37, 12u);  // 2^64 mod 37
    struct Fall {
        std::vector<std::uint64_t> zuege;
        int zahl;
        std::size_t genommen;
    };
    // The low half of x * 37 is x * 37 mod 2^64; the high half is the number.
    const std::vector<Fall> faelle = {
        {{0, 1}, 0, 2},                                         // low half 0: thrown away
        {{1495681951922396077u, 5}, 0, 2},                      // low half 1 (high half 3): thrown away
        {{1495681951922396078u}, 3, 1},                         // low half 38: kept
        {{16452501471146356847u, 5}, 0, 2},                     // low half 11, the last one thrown away
        {{17948183423068752924u}, 36, 1},                       // low half 12, the first one kept
        {{UINT64_MAX}, 36, 1},                                  // the largest draw gives 36, never 37
        {{0, 1495681951922396077u, 0, UINT64_MAX / 2}, 18, 4},  // as often as it takes
    };
    for (const Fall& fall : faelle) {
        Vorgabe vorgabe{fall.zuege};
        EXPECT_EQ(Zahl0bis36(vorgabe), fall.zahl) << "erster Zug " << fall.zuege.front();
        EXPECT_EQ(vorgabe.genommen, fall.genommen) << "erster Zug " << fall.zuege.front();
    }
}

TEST(Zufall, ZahlenDecken0Bis36AbUndNieMehr)
{
    Xoshiro256 generator = Xoshiro256::FuerSitzung(42, 1);
    std::array<int, 38> anzahl{};
    for (int i = 0; i < 37 * 2000; ++i) {
        const int zahl = Zahl0bis36(generator);
        ASSERT_GE(zahl, 0);
        ASSERT_LE(zahl, 36);
        ++anzahl[static_cast<std::size_t>(zahl)];
    }
    // Each number about 2000 times; 1700 lies more than six standard deviations below.
    for (int zahl = 0; zahl <= 36; ++zahl) EXPECT_GT(anzahl[static_cast<std::size_t>(zahl)], 1700) << zahl;
}

}  // namespace
