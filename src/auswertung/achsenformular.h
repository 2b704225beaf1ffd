#pragma once

#include <array>
#include <vector>

#include "simulation/rasterachse.h"

class QComboBox;
class QGridLayout;

namespace tarvello::auswertung {

class Formularfeld;
class Formularwerte;

// The axes of a map as tarvello-sim --raster takes them, once or twice: a
// setting of a variant, from, to and step. The second axis may be none.
// The axes are checked by the simulation library's own reader, so that the
// window refuses what the tool refuses, with its message.
class Achsenformular {
public:
    Achsenformular();

    // Adds the axes as rows of `raster`: a label, the setting, from, to, step.
    void Zeilen(QGridLayout* raster) const;
    void Merken(Formularwerte& werte) const;

    // The axes, checked as tarvello-sim checks --raster; throws
    // rahmen::Werkzeugfehler with the tool's message, "--raster" named as
    // the axis ("Achse 2: …") or, for the axes together, as "Raster".
    std::vector<simulation::Rasterachse> Achsen() const;

private:
    struct Achse {
        QComboBox* Einstellung;
        Formularfeld* Von;
        Formularfeld* Bis;
        Formularfeld* Schritt;
    };
    static Achse Anlegen(int nummer, const char* einstellung, const char* von, const char* bis, const char* schritt);

    std::array<Achse, simulation::HoechstensRasterachsen> achsen_;
};

}  // namespace tarvello::auswertung
