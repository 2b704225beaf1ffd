#include "ui/unit10.h"

#include "core/spiel.h"

TForm10::TForm10(tarvello::Spiel& spiel, QWidget* parent) : QDialog(parent), spiel_(spiel)
{
}
