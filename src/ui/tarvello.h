#pragma once

#include <array>

#include <QMainWindow>

#include "sitzung/sitzung.h"

class Brett;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class TForm2;
class TForm3;
class TForm4;
class TForm7;
class TForm10;
class Wertlabel;

// The main window: the input of the numbers, the history column, the board,
// the money panel and the commands. It owns the game, forwards the user's
// commands to it and draws it afterwards; every control carries the name the
// game gives it, so that `findChild` reaches it. The game is touched in the
// command slots, in FormActivate(), in Auffrischen() and where the dialogs
// are created, nowhere else.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    const tarvello::Spiel& spiel() const { return sitzung_.Zustand(); }
    tarvello::Sitzung& sitzung() { return sitzung_; }

    TForm2* Form2() const { return form2_; }
    TForm3* Form3() const { return form3_; }
    TForm4* Form4() const { return form4_; }
    TForm7* Form7() const { return form7_; }
    TForm10* Form10() const { return form10_; }

    // Starts the game with today's date, once: call it right after the window
    // is first shown. Later calls do nothing, so no game is ever reset.
    void FormActivate();

public slots:
    // Draws every control from the game and takes its request for the focus.
    void Auffrischen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private slots:
    void Edit1Change(const QString& text);
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Panel4Click();
    void Anfangssaldoeingeben1Click();
    void Beenden1Click();
    void Info1Click();

private:
    void FensterEinrichten();
    void EingabeAnlegen(QWidget* flaeche);
    void PermanenzanzeigeAnlegen(QWidget* flaeche);
    void GeldanzeigeAnlegen(QWidget* flaeche);
    void HerstellerAnlegen(QWidget* flaeche);
    void MenueAnlegen();
    void DialogeAnlegen();
    void TabfolgeSetzen();

    void PermanenzanzeigeZeichnen(const tarvello::Steuerelemente& anzeige);
    void Edit1Zeichnen(const QString& text);
    void Edit1Fokussieren();
    void ImVordergrund(bool an);
    bool Button1Taste(const QKeyEvent* event);

    tarvello::Sitzung sitzung_;

    QLineEdit* edit1_ = nullptr;
    QPushButton* button1_ = nullptr;
    QPushButton* button2_ = nullptr;
    QPushButton* button3_ = nullptr;
    QPushButton* button4_ = nullptr;
    Brett* panel4_ = nullptr;
    std::array<QLabel*, 12> permanenzanzeige_{};  // Label2 (newest) to Label13
    Wertlabel* label30_ = nullptr;
    Wertlabel* label32_ = nullptr;
    Wertlabel* label36_ = nullptr;
    Wertlabel* label39_ = nullptr;
    QLabel* label80_ = nullptr;

    TForm2* form2_ = nullptr;
    TForm3* form3_ = nullptr;
    TForm4* form4_ = nullptr;
    TForm7* form7_ = nullptr;
    TForm10* form10_ = nullptr;
};
