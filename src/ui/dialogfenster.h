#pragma once

#include <QDialog>

class QRect;
class QString;

// A dialog as this program builds them: created once, at a fixed place on the
// screen, in the window font, with its controls at fixed pixel positions. It
// has no default and no cancel button: its buttons are not auto-default, so
// Enter in a field presses nothing, and Escape does not close it. The close
// box and the buttons only hide it, so its fields keep their texts for the
// whole run.
class Dialogfenster : public QDialog {
    Q_OBJECT

public:
    // The frame of an ordinary window: system menu, minimise, maximise and close box.
    static constexpr Qt::WindowFlags NormalerRahmen = Qt::Dialog | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    // A title bar with the close box only.
    static constexpr Qt::WindowFlags NurSchliessfeld = Qt::Dialog | Qt::CustomizeWindowHint
        | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

protected:
    // `name` is the instance name ("Form2"); `fenster` the window's place on
    // the screen and its size.
    Dialogfenster(QWidget* parent, const QString& name, const QString& caption, const QRect& fenster,
                  Qt::WindowFlags rahmen);

    void keyPressEvent(QKeyEvent* event) override;
};
