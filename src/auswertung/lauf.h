#pragma once

#include <functional>
#include <memory>

#include "auswertung/hintergrundlauf.h"

namespace tarvello::auswertung {

// A run whose work makes a `Befund`: Hintergrundlauf with the result's type,
// so that a page starts its work and takes its result without casts.
template <typename Befund>
class Lauf : public Hintergrundlauf {
public:
    using Werk = std::function<std::shared_ptr<const Befund>(Laufsteuerung& steuerung)>;

    using Hintergrundlauf::Hintergrundlauf;

    bool Starten(Werk werk)
    {
        return Hintergrundlauf::Starten(
            [w = std::move(werk)](Laufsteuerung& steuerung) -> std::shared_ptr<const void> { return w(steuerung); });
    }
    // The result of a run that ended with Laufende::Ergebnis, handed over
    // once.
    std::shared_ptr<const Befund> Ergebnis() { return std::static_pointer_cast<const Befund>(ErgebnisNehmen()); }
};

}  // namespace tarvello::auswertung
