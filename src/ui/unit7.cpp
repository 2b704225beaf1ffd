#include "ui/unit7.h"

#include "core/spiel.h"

TForm7::TForm7(tarvello::Spiel& spiel, QWidget* parent) : QDialog(parent), spiel_(spiel)
{
}
