#pragma once

#include <stdexcept>

namespace tarvello::zeichnung {

// A chart that cannot be drawn or written; what() is the German one-line
// message the program shows.
class Diagrammfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tarvello::zeichnung
