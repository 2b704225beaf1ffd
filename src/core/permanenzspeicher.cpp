/*
 * Handles the whole history at once: emptying, comparing, and moving the window back.
 */
#include "core/permanenzspeicher.h"

#include <algorithm>

namespace tarvello {

void Permanenzspeicher::Leeren()
{
    std::fill_n(&puffer_[anfang_], size(), Leer);
    // Leer lies off the wheel, so no number keeps a count.
    anzahl_.fill(0);
    zweimal_ = 0;
}

bool Permanenzspeicher::operator==(const Permanenzspeicher& andere) const
{
    return std::equal(Slots(), Slots() + size(), andere.Slots());
}

void Permanenzspeicher::AnsEndeKopieren()
{
    std::copy_backward(Slots(), Slots() + size() - 1, puffer_.end());
    // 128 - 50 = 78; Schieben then lowers it to 77, leaving room for exactly 51 slots.
    anfang_ = Puffergroesse - (size() - 1);
}

}  // namespace tarvello
