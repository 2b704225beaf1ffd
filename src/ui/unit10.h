#pragma once

#include "ui/dialogfenster.h"

// The about box "Tarvello 1.0".
class TForm10 : public Dialogfenster {
    Q_OBJECT

public:
    explicit TForm10(QWidget* parent);
};
