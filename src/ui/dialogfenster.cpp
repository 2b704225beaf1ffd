#include "ui/dialogfenster.h"

#include <QFont>
#include <QKeyEvent>
#include <QPushButton>
#include <QRect>
#include <QString>

#include "ui/fensterbau.h"

Dialogfenster::Dialogfenster(QWidget* parent, const QString& name, const QString& caption,
                             const QRect& fenster, Qt::WindowFlags rahmen)
    : QDialog(parent, rahmen)
{
    setObjectName(name);
    setWindowTitle(caption);
    setFont(fensterbau::Fensterschrift());
    // An explicit place keeps QDialog from centring the window over its parent.
    move(fenster.topLeft());
    resize(fenster.size());
}

void Dialogfenster::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        // No cancel button: Escape leaves the dialog open.
        event->accept();
        return;
    }
    if (fensterbau::IstEnterOhneUmschalttasten(event)) {
        // No default button: Enter presses the button that has the focus and
        // nothing else.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
