#pragma once

#include <cstdint>

#include "core/coupbericht.h"

namespace tarvello {

// One confirmation as its steps see it: the number confirmed and the report
// they fill in. The OK command converts and checks the typed text once and
// hands the steps its value, so that step 18 need not convert it again and
// a caller that has the number already need not make its text.
struct Coup {
    std::int32_t Zahl = 0;  // the confirmed number
    Coupbericht& Bericht;
};

}  // namespace tarvello
