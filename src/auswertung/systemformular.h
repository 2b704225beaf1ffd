#pragma once

#include <QString>
#include <optional>
#include <string>

#include "core/spielauswahl.h"

class QComboBox;
class QFormLayout;

namespace tarvello::simulation {
struct Simulationsauftrag;
}

namespace tarvello::auswertung {

class Formularfeld;
class Formularwerte;

// The system's settings as every page asks for them: the game selection,
// the start balance and the maximum loss, and where sessions are simulated
// the player's session stops. A setting the system gains is one more field
// here, on every page alike.
class Systemformular {
public:
    enum class Stopps { Ohne, Mit };

    explicit Systemformular(Stopps stopps);

    // Adds the fields as rows of `felder`, their labels reaching them by
    // their & keys.
    void Zeilen(QFormLayout* felder) const;
    void Merken(Formularwerte& werte) const;
    // Whether the fields take input (a permanence that brings its own
    // settings has none).
    void Freigeben(bool frei) const;

    // The values, checked: each throws rahmen::Werkzeugfehler naming the
    // field for a value refused, with the message of tarvello-sim's option.
    std::optional<std::string> Anfangssaldo() const;
    // The max-loss dialog's text; none: the dialog is not used, the game
    // keeps the program's own.
    std::optional<std::string> MaxVerlust() const;
    Spielauswahl Spiele() const;
    // The start balance, the maximum loss, the games and the stops over
    // `auftrag`.
    void Anwenden(simulation::Simulationsauftrag& auftrag) const;
    // The settings as a variant of tarvello-sim --variante spells them
    // ("spiele=2/3 anfangssaldo=500 maxverlust=200 sitzungsverlust=300"),
    // unchecked: the
    // variant's reader checks them with its own messages.
    QString Variantentext() const;

private:
    QComboBox* spiele_;
    Formularfeld* anfangssaldo_;
    Formularfeld* maxVerlust_;
    Formularfeld* gewinn_ = nullptr;
    Formularfeld* verlust_ = nullptr;
};

}  // namespace tarvello::auswertung
