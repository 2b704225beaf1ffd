/*
 * Masks ASCII control bytes in a copy, keeping its length.
 */
#include "tools/zeigbar.h"

namespace tarvello::sim {

std::string Zeigbar(std::string_view text)
{
    std::string zeigbar(text);
    // Without the cast, bytes from 0x80 up could compare negative and become "?".
    for (char& c : zeigbar)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return zeigbar;
}

}  // namespace tarvello::sim
