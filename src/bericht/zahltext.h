#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvello::bericht {

// What the reports print where a figure is undefined (a spread from a single
// session, a difference of the reference to itself).
inline constexpr std::string_view Fehlt = "–";

// A figure that may be undefined: its decimal text, or "–".
std::string DezimalOder(std::optional<double> wert, int stellen);

// A difference with its sign, "+1,25" and "-0,40"; a difference that rounds
// to zero gets none. Undefined: "–".
std::string MitVorzeichen(std::optional<double> wert, int stellen);

}  // namespace tarvello::bericht
