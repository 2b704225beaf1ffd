/*
 * Tells directives from typed text by exact prefixes and endings, copying nothing. A dialog's Text
 * points into the caller's line, so the line must outlive the result.
 */
#include "permanenzdatei/direktive.h"

namespace tarvello::permanenzdatei {
namespace {

// The blank is part of the prefix: "!Anfangssaldo 500" gives "500", while "!Anfangssaldo" without
// a blank is typed text.
constexpr std::string_view AnfangssaldoPraefix = "!Anfangssaldo ";
constexpr std::string_view MaxVerlustPraefix = "!Maximaler Verlust ";

// "NAME an" or "NAME aus" for a check box, exactly.
std::optional<bool> Haekchen(std::string_view zeile, std::string_view name)
{
    if (!zeile.starts_with(name)) return std::nullopt;
    zeile.remove_prefix(name.size());
    // The whole rest must match: "!Favoritenspiel an" followed by another blank is typed text.
    if (zeile == " an") return true;
    if (zeile == " aus") return false;
    return std::nullopt;
}

}  // namespace

std::optional<Direktive> Direktive::Erkennen(std::string_view zeile)
{
    // Most lines are numbers: one comparison settles them.
    if (zeile.empty() || zeile.front() != '!') return std::nullopt;

    if (zeile.starts_with(AnfangssaldoPraefix))
        return Direktive{Art::Anfangssaldo, zeile.substr(AnfangssaldoPraefix.size())};
    if (zeile.starts_with(MaxVerlustPraefix))
        return Direktive{Art::MaxVerlust, zeile.substr(MaxVerlustPraefix.size())};
    if (const auto an = Haekchen(zeile, "!Favoritenspiel")) return Direktive{Art::Favoritenspiel, {}, *an};
    if (const auto an = Haekchen(zeile, "!2/3 Gesetz")) return Direktive{Art::ZweiDrittelGesetz, {}, *an};
    return std::nullopt;
}

}  // namespace tarvello::permanenzdatei
