#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/spielauswahl.h"

namespace tarvello::simulation {

struct Simulationsauftrag;

// One way of playing in a comparison: the settings a player varies (the
// games, the start balance, the maximum loss, the session stops). What a
// variant does not set comes from the order, whose own settings are the
// defaults.
struct Variante {
    std::optional<std::string> Anfangssaldo;  // the start-balance dialog's text
    std::optional<std::string> MaxVerlust;    // the max-loss dialog's text
    std::optional<Spielauswahl> Spiele;
    std::optional<std::int32_t> Sitzungsgewinn;
    std::optional<std::int32_t> Sitzungsverlust;

    // A blank-separated list of settings "name=wert" with the names spiele,
    // anfangssaldo, maxverlust, sitzungsgewinn and sitzungsverlust, the
    // values as the options take them ("spiele=2/3,favoriten
    // maxverlust=300").
    // Throws rahmen::Werkzeugfehler beginning with `name` (which names the
    // variant, "--variante 2") for an unknown or repeated name or a bad value.
    static Variante Lesen(std::string_view name, std::string_view text);
    // One setting `einstellung` of those names with its value as it
    // stands, blanks included: "NAME: EINSTELLUNG: …" with the setting's
    // own message for a value it refuses.
    static Variante Einstellung(std::string_view name, std::string_view einstellung, std::string_view wert);

    // The settings in that spelling, in the order above; "Vorgaben" when
    // none is set. A report and a chart's legend name the variant by it.
    std::string Text() const;

    // The order with this variant's settings over its defaults.
    Simulationsauftrag Auftrag(const Simulationsauftrag& vorgaben) const;

    bool operator==(const Variante&) const = default;
};

}  // namespace tarvello::simulation
