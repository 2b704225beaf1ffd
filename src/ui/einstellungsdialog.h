#pragma once

#include <string>

#include "ui/dialogfenster.h"

class QLineEdit;
class QPushButton;

namespace tarvello {
struct Einstellungen;
struct Spiel;
}  // namespace tarvello

// A dialog whose one input field is a setting of the game. The field is the
// setting itself: the engine's text follows every change, also when the
// dialog is closed without "OK". "OK" runs the dialog's command on the game;
// a text the command rejects is reported and stays in the field, selected,
// for the correction.
class Einstellungsdialog : public Dialogfenster {
    Q_OBJECT

protected:
    using Einstellung = std::string tarvello::Einstellungen::*;
    using Befehl = void (*)(tarvello::Spiel&);

    Einstellungsdialog(tarvello::Spiel& spiel, Einstellung einstellung, Befehl okBefehl, QWidget* parent,
                       const QString& name, const QString& caption, const QRect& fenster,
                       Qt::WindowFlags rahmen);

    // Binds the laid-out field and "OK" button to the setting and the command.
    void Verbinden(QLineEdit* feld, QPushButton* ok);

    void showEvent(QShowEvent* event) override;

private:
    std::string& Text() const;
    void FormActivate();
    void Button1Click();

    tarvello::Spiel& spiel_;
    const Einstellung einstellung_;
    const Befehl okBefehl_;
    QLineEdit* feld_ = nullptr;
};
