#pragma once

#include "auswertung/simulationsvorhaben.h"

class QFormLayout;

namespace tarvello::auswertung {

class Formularfeld;
class Formularwerte;

// The options of a run of many sessions, as every page of simulations asks
// for them: the sessions, the coups per session, the seed (empty: drawn),
// the threads and the ruin line, each checked as tarvello-sim checks its
// option, with the field's name in the message.
class Laufformular {
public:
    Laufformular();

    // Adds the fields as rows of `felder`, their labels reaching them by
    // their & keys.
    void Zeilen(QFormLayout* felder) const;
    // Keeps the fields in the settings file.
    void Merken(Formularwerte& werte) const;

    // The order with the form's values, an empty seed drawn from the
    // system; the page adds the system's settings. Throws
    // rahmen::Werkzeugfehler for the first value refused.
    Simulationsvorhaben Vorhaben() const;

private:
    Formularfeld* sitzungen_;
    Formularfeld* coups_;
    Formularfeld* seed_;
    Formularfeld* threads_;
    Formularfeld* ruin_;
};

}  // namespace tarvello::auswertung
