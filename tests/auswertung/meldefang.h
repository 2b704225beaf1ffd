#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>

// What a message box showed before the test answered it.
struct Meldung {
    bool Gezeigt = false;
    QString Text;
    QMessageBox::Icon Symbol = QMessageBox::NoIcon;
};

// Runs `aktion`, which opens message boxes one after another, reads each
// and presses in the n-th box the button whose text is knoepfe[n] (empty
// or missing: Enter, the default button). A modal box runs its own event
// loop, so a timer polls for it. One entry per box shown.
QList<Meldung> MeldungenBeantworten(const std::function<void()>& aktion, const QStringList& knoepfe = {});

// The first box `aktion` opens; Gezeigt is false when none came.
Meldung MeldungBeantworten(const std::function<void()>& aktion);
