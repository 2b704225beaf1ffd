#pragma once

#include <string>

namespace tarvello::simulation {

// The bytes of a part's file as the user named it on the command line, for
// Teilergebnis::Lesen. The first bytes are looked at first: a file of
// another kind is refused at once, however long it is (the parts' JSON
// Lines output lying beside them, a device that never ends), and so is one
// larger than any part can be. Throws rahmen::Werkzeugfehler naming the
// file.
std::string Teildateitext(const std::string& datei);

}  // namespace tarvello::simulation
