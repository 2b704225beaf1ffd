/*
 * Creates the controls the windows are made of. Each factory makes one child of `eltern`, gives it
 * its object name, places it in the parent's pixel coordinates without any layout, and returns it.
 * The parent deletes the control along with itself, so callers hold plain pointers and delete
 * nothing.
 */
#include "ui/fensterbau.h"

#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace fensterbau {

// Where "MS Sans Serif" is missing, a face with Arial's metrics comes closest
// to its widths; the captions are laid out for them.
QFont Fensterschrift()
{
    QFont schrift;
    schrift.setFamilies({"MS Sans Serif", "Arial", "Liberation Sans"});
    schrift.setPixelSize(11);
    return schrift;
}

void Fett(QWidget* widget)
{
    // Works on a copy of the font the widget already has, so family and pixel size stay and only
    // the weight changes.
    QFont schrift = widget->font();
    schrift.setBold(true);
    widget->setFont(schrift);
}

void Schriftfarbe(QWidget* widget, const QColor& farbe)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, farbe);
    widget->setPalette(palette);
}

QLabel* Beschriftung(QWidget* eltern, const QString& name, const QString& text, QPoint ort, Schnitt schnitt)
{
    auto* label = new QLabel(text, eltern);
    label->setObjectName(name);
    // Bold must be set before adjustSize(), which measures the text in the current font. It
    // measures only once: whoever sets another text later has to call it again.
    if (schnitt == Schnitt::fett) Fett(label);
    label->move(ort);
    label->adjustSize();
    return label;
}

QLabel* Beschriftung(QWidget* eltern, const QString& name, const QString& text, const QRect& platz)
{
    auto* label = new QLabel(text, eltern);
    label->setObjectName(name);
    label->setGeometry(platz);
    // Where the substitute font is wider than the designed size, the label
    // grows instead of cutting the text off.
    label->resize(label->size().expandedTo(label->sizeHint()));
    return label;
}

QLabel* Zelle(QWidget* eltern, const QString& name, const QString& text, const QRect& feld)
{
    auto* label = new QLabel(text, eltern);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(feld);
    return label;
}

QFrame* Panel(QWidget* eltern, const QString& name, const QRect& feld)
{
    auto* panel = new QFrame(eltern);
    panel->setObjectName(name);
    Panelrahmen(panel);
    panel->setGeometry(feld);
    return panel;
}

void Panelrahmen(QFrame* panel)
{
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
}

QPushButton* Knopf(QWidget* eltern, const QString& name, const QString& text, const QRect& feld,
                   AutoDefault autoDefault)
{
    auto* knopf = new QPushButton(text, eltern);
    knopf->setObjectName(name);
    knopf->setGeometry(feld);
    // Set in either case, because Qt's own preset depends on the parent: a button inside a QDialog
    // starts out as auto-default.
    knopf->setAutoDefault(autoDefault == AutoDefault::an);
    return knopf;
}

QLineEdit* Eingabefeld(QWidget* eltern, const QString& name, const QRect& feld)
{
    auto* edit = new QLineEdit(eltern);
    edit->setObjectName(name);
    edit->setGeometry(feld);
    return edit;
}

QCheckBox* Ankreuzfeld(QWidget* eltern, const QString& name, const QString& text, const QRect& feld)
{
    auto* checkBox = new QCheckBox(text, eltern);
    checkBox->setObjectName(name);
    checkBox->setGeometry(feld);
    return checkBox;
}

bool IstEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool IstEnterOhneUmschalttasten(const QKeyEvent* event)
{
    // Qt marks the keypad's Enter with KeypadModifier, so that bit is masked out first. Shift with
    // Enter leaves ShiftModifier over and gives false.
    return IstEnter(event) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace fensterbau
