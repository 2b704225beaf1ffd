#pragma once

#include <functional>

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

// A modal window runs its own event loop, so a test reaches it from a timer
// that polls for it: a single-shot timer may fire before exec() has shown it.

// Runs `aktion`, which is to open a modal window. The first window that
// becomes the active modal widget while it runs (a window already modal
// before does not count) is handed to `imFenster` if `erwartet` accepts it;
// any other is closed unhandled, so that the test goes on. Returns whether
// the expected window came up: false as well when `aktion` opened nothing.
[[nodiscard]] bool WennModal(const std::function<void()>& aktion, const std::function<bool(QWidget*)>& erwartet,
                             const std::function<void(QWidget*)>& imFenster);

// How it went when a test worked a dialog.
struct Bedienung {
    bool erschienen = false;      // the dialog came up as the active modal window
    bool offenGeblieben = false;  // still open after the action; its close box then closed it
};

// Opens `dialog` modally, by `oeffnen` (a menu command) or else by exec(), and
// runs `aktion` in it.
[[nodiscard]] Bedienung Bedienen(QDialog& dialog, const std::function<void()>& aktion,
                                 const std::function<void()>& oeffnen = {});

// What a message box showed before the test closed it with Enter.
struct Meldung {
    bool gezeigt = false;
    QString titel;
    QString text;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QMessageBox::StandardButtons knoepfe;
};

// Runs `aktion`, reads the message box that it opens and closes it.
[[nodiscard]] Meldung MeldungBeantworten(const std::function<void()>& aktion);

// The top-level windows still shown apart from `erlaubt`, by class, name and
// title: what a test has left open.
QStringList OffeneFenster(const QWidget* erlaubt);
