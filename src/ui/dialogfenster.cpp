#include "ui/dialogfenster.h"

#include <QCheckBox>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QString>

namespace {

// MS Sans Serif, 8 points, as in the main window. Where it is missing, a face
// with Arial's metrics comes closest to its widths, so the texts still fit
// their places.
QFont Dialogschrift()
{
    QFont schrift;
    schrift.setFamilies({"MS Sans Serif", "Arial", "Liberation Sans"});
    schrift.setPixelSize(11);
    return schrift;
}

}  // namespace

Dialogfenster::Dialogfenster(QWidget* parent, const QString& name, const QString& caption,
                             const QRect& fenster, Qt::WindowFlags rahmen)
    : QDialog(parent, rahmen)
{
    setObjectName(name);
    setWindowTitle(caption);
    setFont(Dialogschrift());
    // An explicit place keeps QDialog from centring the window over its parent.
    move(fenster.topLeft());
    resize(fenster.size());
}

QLabel* Dialogfenster::NeuesLabel(const QString& name, const QString& caption, const QRect& platz)
{
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    label->setGeometry(platz);
    // A label takes the size of its text: where the substitute font is wider
    // than the designed size, the label grows instead of cutting the text off.
    label->resize(label->size().expandedTo(label->sizeHint()));
    return label;
}

QLineEdit* Dialogfenster::NeuesEdit(const QString& name, const QRect& platz)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setGeometry(platz);
    return edit;
}

QPushButton* Dialogfenster::NeuerButton(const QString& name, const QString& caption, const QRect& platz)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setGeometry(platz);
    // Inside a QDialog a push button would otherwise become the default
    // button, drawn as such and pressed by Enter in the edit fields.
    button->setAutoDefault(false);
    return button;
}

QCheckBox* Dialogfenster::NeueCheckBox(const QString& name, const QString& caption, const QRect& platz)
{
    auto* checkBox = new QCheckBox(caption, this);
    checkBox->setObjectName(name);
    checkBox->setGeometry(platz);
    return checkBox;
}

void Dialogfenster::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        // No cancel button: Escape leaves the dialog open.
        event->accept();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // No default button: Enter presses the button that has the focus and
        // nothing else.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
