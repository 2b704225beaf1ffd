#pragma once

#include <stdexcept>
#include <string>

namespace tarvello {

// The one failure that ordinary input reaches: a text that is no integer, or
// an integer the game cannot take. It ends the running command at once; the
// window reports it in a message box. what() is the message without the full
// stop that the box adds.
class Eingabefehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // The text of the message box: the message followed by a full stop.
    std::string Meldung() const { return std::string(what()) + '.'; }
};

}  // namespace tarvello
