#pragma once

#include "ui/dialogfenster.h"

namespace tarvello {
struct Spiel;
}

// The about box "Tarvello 1.0".
class TForm10 : public Dialogfenster {
    Q_OBJECT

public:
    TForm10(tarvello::Spiel& spiel, QWidget* parent);
};
