#pragma once

#include <QMainWindow>

#include "core/spiel.h"

// The main window: the input of the numbers, the history column, the board,
// the money panel and the commands. It owns the game and draws it.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

private:
    tarvello::Spiel spiel_;
};
