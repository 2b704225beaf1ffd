#pragma once

#include <string>
#include <vector>

#include "zeichnung/diagrammdaten.h"

namespace tarvello::simulation {

struct Vergleichsergebnis;

// What the comparison chart shows, in the plain-C form the chart draws:
// each variant's fan (its medians and bands) and its name by its settings.
// Needs the comparison's fans (an order with Faecherspalten), and the
// comparison it was made from must outlive it.
class Vergleichsbild {
public:
    explicit Vergleichsbild(const Vergleichsergebnis& vergleich);

    // Valid while this lives.
    TarvelloVergleich AlsDaten() const;

private:
    std::vector<TarvelloFaecher> faecher_;
    std::vector<std::string> namen_;
    std::vector<const char*> zeiger_;
};

}  // namespace tarvello::simulation
