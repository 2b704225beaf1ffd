#pragma once

#include <string>
#include <string_view>

namespace tarvello {

// The program's title, which captions its message boxes: the program file's
// name without folder and up to its first full stop, every character after
// the first in lower case ("/opt/bin/TARVELLO.EXE" gives "Tarvello").
std::string Programmtitel(std::string_view programmpfad);

}  // namespace tarvello
