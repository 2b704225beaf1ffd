#pragma once

#include <stdexcept>

namespace tarvello::rahmen {

// A failure that ends a program: bad options, an input it cannot read, output
// it cannot write. what() is the one line shown on standard error, without
// the program's name.
class Werkzeugfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tarvello::rahmen
