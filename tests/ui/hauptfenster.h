#pragma once

#include <functional>

#include <QList>
#include <QString>
#include <QStringList>

#include "steuerelement.h"
#include "ui/tarvello.h"

class QLineEdit;
class QWidget;

// The main window as the program starts it: shown, then activated once; and
// what the tests read from it and do with it, as the user would.
class Hauptfenster {
public:
    Hauptfenster();

    TForm1& form() { return form_; }
    const tarvello::Spiel& spiel() const { return form_.spiel(); }
    tarvello::Sitzung& sitzung() { return form_.sitzung(); }

    // A control of the window itself, not one of its dialogs (whose controls
    // have the same names).
    template <class T = QWidget>
    T* Element(const QString& name)
    {
        return Steuerelement<T>(*form_.centralWidget(), name);
    }

    QLineEdit* Edit1();
    QString Caption(const QString& label);

    // Types a text into the input field, replacing what is selected there,
    // and confirms it with Enter.
    void Eingeben(const QString& text);
    void Spielen(const QList<int>& zahlen);

    // The numbers whose cells the board shows.
    QList<int> GezeigteFelder();
    // The captions of the history column, newest first.
    QStringList Permanenzanzeige();
    bool FokusInEdit1();

    // Triggers a command of the menu, by its name.
    std::function<void()> Menue(const QString& befehl);

private:
    TForm1 form_;
};
