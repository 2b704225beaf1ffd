/*
 * Compares snapshots by entry: an untaken one, all 0, never equals a taken one.
 */
#include "core/satzschnappschuss.h"

#include <algorithm>

namespace tarvello {

bool Satzschnappschuss::operator==(const Satzschnappschuss& andere) const
{
    return std::equal(begin(), end(), andere.begin());
}

}  // namespace tarvello
