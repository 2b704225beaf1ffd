#pragma once

#include <charconv>
#include <string>
#include <string_view>

#include "rahmen/werkzeugfehler.h"
#include "rahmen/zeigbar.h"

namespace tarvello::rahmen {

// A whole decimal number within [kleinste, groesste] as an option or a
// form field gives it; nothing else may stand in the text, not even
// blanks. Throws Werkzeugfehler "NAME: 'TEXT' ist keine ganze Zahl von
// KLEINSTE bis GROESSTE", NAME being the option ("--coups") or the field.
template <typename Zahl>
Zahl GanzzahlLesen(std::string_view name, std::string_view text, Zahl kleinste, Zahl groesste)
{
    Zahl wert{};
    const char* ende = text.data() + text.size();
    const auto [stelle, fehler] = std::from_chars(text.data(), ende, wert);
    if (text.empty() || text.front() == '+' || fehler != std::errc{} || stelle != ende || wert < kleinste ||
        wert > groesste)
        throw Werkzeugfehler(std::string(name) + ": '" + Zeigbar(text) + "' ist keine ganze Zahl von " +
                             std::to_string(kleinste) + " bis " + std::to_string(groesste));
    return wert;
}

}  // namespace tarvello::rahmen
