#pragma once

#include <string>
#include <string_view>

#include "sitzung/sitzung.h"
#include "ui/dialogfenster.h"

class QLineEdit;
class QPushButton;

// A dialog whose one input field is a setting of the game. The field is the
// setting itself: the engine's text follows every change, also when the
// dialog is closed without "OK". "OK" runs the dialog's command on the game;
// a text the command rejects is reported and stays in the field, selected,
// for the correction.
class Einstellungsdialog : public Dialogfenster {
    Q_OBJECT

protected:
    // The setting: where the game holds its text, how the session takes
    // what is typed, and the command of "OK".
    struct Einstellung {
        std::string tarvello::Einstellungen::*Text;
        void (tarvello::Sitzung::*Tippen)(std::string_view);
        const tarvello::Ergebnis& (tarvello::Sitzung::*Ok)();
    };

    Einstellungsdialog(tarvello::Sitzung& sitzung, Einstellung einstellung, QWidget* parent, const QString& name,
                       const QString& caption, const QRect& fenster, Qt::WindowFlags rahmen);

    // Binds the laid-out field and "OK" button to the setting and the command.
    void Verbinden(QLineEdit* feld, QPushButton* ok);

    void showEvent(QShowEvent* event) override;

private:
    const std::string& Text() const;
    void FormActivate();
    void Button1Click();

    tarvello::Sitzung& sitzung_;
    const Einstellung einstellung_;
    QLineEdit* feld_ = nullptr;
};
