#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zeichnung/diagrammdaten.h"

namespace tarvello::simulation {

struct Rasterergebnis;

// What the map's chart shows, in the plain-C form the chart draws: each
// cell's expected and measured result with their standard errors, the
// axes' names and values, the reference and the best cell.
class Rasterbild {
public:
    explicit Rasterbild(const Rasterergebnis& raster);

    // Valid while this lives.
    TarvelloRaster AlsDaten() const;

private:
    std::vector<TarvelloRasterzelle> zellen_;
    std::vector<std::string> namen_;
    std::vector<std::vector<std::int64_t>> werte_;
    std::size_t referenz_ = 0;
    std::size_t beste_ = 0;
};

}  // namespace tarvello::simulation
