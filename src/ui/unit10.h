#pragma once

#include <QDialog>

namespace tarvello {
struct Spiel;
}

// The about box "Tarvello 1.0".
class TForm10 : public QDialog {
    Q_OBJECT

public:
    TForm10(tarvello::Spiel& spiel, QWidget* parent);

private:
    tarvello::Spiel& spiel_;
};
