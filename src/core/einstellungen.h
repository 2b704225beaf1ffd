#pragma once

#include <string>

namespace tarvello {

// The two settings texts, held by input fields of two dialogs and converted
// each time a step needs the value.
struct Einstellungen {
    std::string Form2Edit1 = "1000";  // start balance (dialog "Anfangssaldo")
    std::string Form3Edit2 = "100";   // maximum loss (dialog "Gewinn + Verlust")
    // The maximum-loss text that "OK" last took. The restarts convert
    // Form3Edit2 again each time, so a text that "OK" refuses is put back to
    // this one rather than left for them to trip over.
    std::string Form3Edit2Angenommen = "100";

    bool operator==(const Einstellungen&) const = default;
};

}  // namespace tarvello
