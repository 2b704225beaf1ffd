#pragma once

#include <string>
#include <string_view>

namespace tarvello::rahmen {

// A name or value as the one line of a message shows it: what the user
// typed or named, unchanged as far as a terminal shows it as it is. Tab,
// line feed and carriage return become "\t", "\n" and "\r"; the other C0
// controls, DEL, the C1 controls and bytes that are not UTF-8 become "\x"
// and two hex digits per byte ("\x1B", "\x7F", "\xC2\x85", "\xFF"), so
// that the message stays one line of valid UTF-8 and a shell can spell
// the name again.
std::string Zeigbar(std::string_view text);

}  // namespace tarvello::rahmen
