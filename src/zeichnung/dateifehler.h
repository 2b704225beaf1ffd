#pragma once

#include <string>

namespace tarvello::zeichnung {

// Why a picture's file cannot be created, for the one-line message: the
// usual cases in German, any other as the C library words it. The chart
// keeps its own few texts, as it links nothing of the programs that load it.
std::string Dateifehlertext(int fehlernummer);

}  // namespace tarvello::zeichnung
