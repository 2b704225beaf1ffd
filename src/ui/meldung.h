#pragma once

class QWidget;

namespace tarvello {
class Eingabefehler;
}

// Reports a failed input as the program reports every failure: a modal box
// over `parent` with a stop icon, one OK button, the message followed by a
// full stop and the program's title as caption.
void Fehlermeldung(QWidget* parent, const tarvello::Eingabefehler& fehler);
