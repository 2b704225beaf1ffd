/*
 * Compares history columns as shown: 37 and 40 both read "--" in black, hence equal.
 */
#include "core/permanenzspalte.h"

#include <algorithm>

namespace tarvello {

bool Permanenzspalte::operator==(const Permanenzspalte& andere) const
{
    return std::equal(begin(), end(), andere.begin());
}

}  // namespace tarvello
