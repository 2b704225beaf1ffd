/*
 * Cuts a program path down to a title.
 */
#include "core/programmtitel.h"

#include <cctype>

namespace tarvello {

std::string Programmtitel(std::string_view programmpfad)
{
    std::string_view name = programmpfad;
    // The folder goes first, as a full stop in its name would otherwise end the title early.
    if (const auto ordner = name.find_last_of("/\\"); ordner != std::string_view::npos)
        name.remove_prefix(ordner + 1);
    if (const auto punkt = name.find('.'); punkt != std::string_view::npos)
        name = name.substr(0, punkt);

    std::string titel(name);
    // Starts at 1 to keep the first character's case; tolower needs the unsigned cast for negative
    // chars.
    for (std::size_t i = 1; i < titel.size(); ++i)
        titel[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(titel[i])));
    return titel;
}

}  // namespace tarvello
