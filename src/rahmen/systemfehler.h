#pragma once

#include <string>

namespace tarvello::rahmen {

// The reason behind a failed system call, for a one-line message: the usual
// cases in German, any other as the C library words it.
std::string Systemfehlertext(int fehlernummer);

}  // namespace tarvello::rahmen
