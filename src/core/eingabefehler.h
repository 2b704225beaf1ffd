#pragma once

#include <stdexcept>
#include <string>

namespace tarvello {

// The one failure that ordinary input reaches: a text that is no integer, or
// an integer the game cannot take. It ends the running command at once; the
// window reports it in a message box.
class Eingabefehler : public std::runtime_error {
public:
    explicit Eingabefehler(std::string nachricht) : std::runtime_error(nachricht), nachricht_(std::move(nachricht)) {}

    // The text of the message box: the message followed by a full stop. Kept
    // whole, also when the quoted entry holds a NUL character.
    std::string Meldung() const { return nachricht_ + '.'; }

private:
    std::string nachricht_;
};

}  // namespace tarvello
