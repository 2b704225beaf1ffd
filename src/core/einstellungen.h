#pragma once

#include <string>

namespace tarvello {

// The two settings texts, held by input fields of two dialogs and converted
// each time a step needs the value.
struct Einstellungen {
    std::string Form2Edit1 = "1000";  // start balance (dialog "Anfangssaldo")
    std::string Form3Edit2 = "100";   // maximum loss (dialog "Gewinn + Verlust")

    bool operator==(const Einstellungen&) const = default;
};

}  // namespace tarvello
