#pragma once

#include <string>
#include <string_view>

#include "simulation/sitzungsziel.h"

namespace tarvello::rahmen {
class Ausgabe;
}

namespace tarvello::bericht {

// tarvello-sim --json: one JSON line per session (SitzungAlsJson), made on
// the thread that played it and written in session order.
class Sitzungszeilen final : public simulation::Sitzungsziel {
public:
    explicit Sitzungszeilen(rahmen::Ausgabe& ausgabe) : aus_(ausgabe) {}

    void Sitzung(std::string& block, const simulation::Sitzungsbilanz& sitzung) const override;
    void Block(std::string_view block) override;

private:
    rahmen::Ausgabe& aus_;
};

}  // namespace tarvello::bericht
