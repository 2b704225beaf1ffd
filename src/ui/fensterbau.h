#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

class QCheckBox;
class QFont;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The pieces every window of the program is built from: its font, its
// colours, its controls at fixed pixel positions, and what counts as Enter.
namespace fensterbau {

// The colours by the names the window definitions use.
inline constexpr QColor clGreen{0, 128, 0};
inline constexpr QColor clRed{255, 0, 0};
inline constexpr QColor clBlack{0, 0, 0};
inline constexpr QColor clLime{0, 255, 0};

// MS Sans Serif, 8 points, the font of every window.
QFont Fensterschrift();

void Fett(QWidget* widget);
void Schriftfarbe(QWidget* widget, const QColor& farbe);

enum class Schnitt { normal, fett };

// A label that takes the size of its text, at its place.
QLabel* Beschriftung(QWidget* eltern, const QString& name, const QString& text, QPoint ort,
                     Schnitt schnitt = Schnitt::normal);

// A label at its designed place and size that grows to fit its text.
QLabel* Beschriftung(QWidget* eltern, const QString& name, const QString& text, const QRect& platz);

// A label of fixed place and size with its text centred.
QLabel* Zelle(QWidget* eltern, const QString& name, const QString& text, const QRect& feld);

// A raised panel with a one-pixel edge.
QFrame* Panel(QWidget* eltern, const QString& name, const QRect& feld);
void Panelrahmen(QFrame* panel);

// Qt's auto-default of a push button: `an` lets Enter press the button while
// it has the focus; `aus` leaves Enter to the window.
enum class AutoDefault { an, aus };

QPushButton* Knopf(QWidget* eltern, const QString& name, const QString& text, const QRect& feld,
                   AutoDefault autoDefault);
QLineEdit* Eingabefeld(QWidget* eltern, const QString& name, const QRect& feld);
QCheckBox* Ankreuzfeld(QWidget* eltern, const QString& name, const QString& text, const QRect& feld);

// Return, or the keypad's Enter.
bool IstEnter(const QKeyEvent* event);

// Enter as it confirms: Shift, Ctrl, Alt or Meta with it confirm nothing; the
// keypad's Enter counts as Enter.
bool IstEnterOhneUmschalttasten(const QKeyEvent* event);

}  // namespace fensterbau
