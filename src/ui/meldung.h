#pragma once

#include <string>

class QWidget;

// Reports a rejected input as the program reports every failure: a modal
// box over `parent` with a stop icon, one OK button, the message (which ends
// in a full stop) and the program's title as caption.
void Fehlermeldung(QWidget* parent, const std::string& meldung);
