#include "core/permanenzspeicher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace tarvello {
namespace {

using Slots = std::array<std::int32_t, AnzahlPermanenzplaetze>;

// The numbers of the wheel that stand exactly twice in slots 1 to 24, counted afresh.
std::uint64_t ZweimalGezaehlt(const Slots& slots)
{
    std::array<int, AnzahlZahlen> anzahl{};
    for (std::size_t slot = 1; slot <= 24; ++slot)
        if (slots[slot] >= 0 && slots[slot] < AnzahlZahlen) ++anzahl[slots[slot]];
    std::uint64_t zweimal = 0;
    for (int zahl = 0; zahl < AnzahlZahlen; ++zahl)
        if (anzahl[zahl] == 2) zweimal |= std::uint64_t{1} << zahl;
    return zweimal;
}

// The history against a plain array of 51 slots, through thousands of
// shifts (the window reaches the front of its buffer again and again),
// single slots set to numbers and to values off the wheel, and emptying:
// every slot and the count of the favourites' window must follow.
TEST(Permanenzspeicher, FolgtEinemSchlichtenFeldDurchSchiebenSetzenUndLeeren)
{
    Permanenzspeicher permanenz;
    Slots modell{};
    std::uint32_t zustand = 11;
    const auto zufall = [&](std::uint32_t grenze) {
        zustand = zustand * 1664525u + 1013904223u;
        return (zustand >> 8) % grenze;
    };
    const std::int32_t werte[] = {0, 5, 17, 36, Leer, -1, 40};

    for (int schritt = 0; schritt < 20000; ++schritt) {
        const std::uint32_t wahl = zufall(1000);
        if (wahl < 700) {
            const auto wert = static_cast<std::int32_t>(zufall(8));  // few numbers: many twins
            permanenz.Setzen(0, wert);
            modell[0] = wert;
            permanenz.Schieben();
            std::copy_backward(modell.begin(), modell.end() - 1, modell.end());
        } else if (wahl < 995) {
            const std::size_t slot = zufall(AnzahlPermanenzplaetze);
            const std::int32_t wert = werte[zufall(std::size(werte))];
            permanenz.Setzen(slot, wert);
            modell[slot] = wert;
        } else {
            permanenz.Leeren();
            modell.fill(Leer);
        }
        ASSERT_TRUE(std::equal(modell.begin(), modell.end(), permanenz.begin())) << "step " << schritt;
        ASSERT_EQ(permanenz.ZweimalImFenster(), ZweimalGezaehlt(modell)) << "step " << schritt;
    }
}

TEST(Permanenzspeicher, GleichSindZweiMitDenselbenSlotsWoImmerIhrFensterSteht)
{
    Permanenzspeicher a, b;
    a.Leeren();
    b.Leeren();
    for (int coup = 0; coup < 100; ++coup) a.Schieben();  // a's window has moved, b's has not
    EXPECT_EQ(a, b);
    a.Setzen(50, 3);
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace tarvello
