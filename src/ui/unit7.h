#pragma once

#include <QDialog>

namespace tarvello {
struct Spiel;
}

// The game selection "Spiel wählen".
class TForm7 : public QDialog {
    Q_OBJECT

public:
    TForm7(tarvello::Spiel& spiel, QWidget* parent);

private:
    tarvello::Spiel& spiel_;
};
