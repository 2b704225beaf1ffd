#pragma once

#include <functional>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QtTest>

// A modal window runs its own event loop, so a test reaches it from a timer
// that polls for it: a single-shot timer may fire before exec() has shown it.

// Runs `aktion`; while it runs, `imFenster` is called once with the first
// modal window that `passt` accepts.
inline void WennModal(const std::function<void()>& aktion, const std::function<bool(QWidget*)>& passt,
                      const std::function<void(QWidget*)>& imFenster)
{
    QTimer abfrage;
    abfrage.setInterval(5);
    QObject::connect(&abfrage, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !passt(modal)) return;
        abfrage.stop();
        imFenster(modal);
    });
    abfrage.start();
    aktion();
}

// What a message box showed before the test closed it with Enter.
struct Meldung {
    bool gezeigt = false;
    QString titel;
    QString text;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QMessageBox::StandardButtons knoepfe;
};

// Runs `aktion`, reads the message box that it opens and closes it.
inline Meldung MeldungBeantworten(const std::function<void()>& aktion)
{
    Meldung meldung;
    WennModal(aktion, [](QWidget* modal) { return qobject_cast<QMessageBox*>(modal) != nullptr; },
              [&meldung](QWidget* modal) {
                  auto* box = static_cast<QMessageBox*>(modal);
                  meldung = {true, box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
                  QTest::keyClick(box->windowHandle(), Qt::Key_Return);
              });
    return meldung;
}
