#pragma once

#include <cstdint>
#include <string>

#include "rahmen/werkzeugfehler.h"

namespace tarvello::permanenzdatei {

// A permanence that cannot be played on at a place one can point to: a
// list entry that is no number of the wheel, a directive the program does
// not know, a line that is too long or not UTF-8. what() is the one-line
// message with the place in front, as the programs print it; Zeile() and
// Spalte() carry the place itself, so that a window can show the line
// without reading the message back.
class Datenfehler : public rahmen::Werkzeugfehler {
public:
    // `spalte` 0: the line as a whole.
    Datenfehler(const std::string& meldung, std::int64_t zeile, std::int64_t spalte = 0)
        : Werkzeugfehler(meldung), zeile_(zeile), spalte_(spalte)
    {
    }

    // From 1.
    std::int64_t Zeile() const { return zeile_; }
    // The byte of the line where the wrong entry begins, from 1; 0 when the
    // whole line is at fault.
    std::int64_t Spalte() const { return spalte_; }

private:
    std::int64_t zeile_;
    std::int64_t spalte_;
};

}  // namespace tarvello::permanenzdatei
