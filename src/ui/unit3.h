#pragma once

#include <QDialog>

namespace tarvello {
struct Spiel;
}

// The max-loss dialog "Gewinn + Verlust", holder of the max-loss setting.
class TForm3 : public QDialog {
    Q_OBJECT

public:
    TForm3(tarvello::Spiel& spiel, QWidget* parent);

private:
    tarvello::Spiel& spiel_;
};
