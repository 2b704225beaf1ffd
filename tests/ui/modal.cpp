/*
 * Lets a test act inside a window whose exec() blocks the caller. WennModal starts a repeating
 * timer and runs the action; the event loop of the modal window then fires the timer, which hands
 * the window to a callback. Bedienen and MeldungBeantworten build on it, one for a given dialog,
 * the other for whichever message box comes up.
 */
#include "modal.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <QtTest>

namespace {

QString Beschreibung(const QWidget* fenster)
{
    return QString("%1 '%2' \"%3\"")
        .arg(fenster->metaObject()->className(), fenster->objectName(), fenster->windowTitle());
}

void Schliessen(QWidget* fenster)
{
    if (auto* dialog = qobject_cast<QDialog*>(fenster))
        dialog->done(QDialog::Rejected);
    else
        fenster->close();
}

}  // namespace

bool WennModal(const std::function<void()>& aktion, const std::function<bool(QWidget*)>& erwartet,
               const std::function<void(QWidget*)>& imFenster)
{
    // In a nested call this is the dialog already being worked, so that the poll waits for the
    // message box above it.
    QWidget* const schonModal = QApplication::activeModalWidget();
    bool erschienen = false;
    QTimer abfrage;
    abfrage.setInterval(5);
    QObject::connect(&abfrage, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == schonModal) return;
        // One window per call: a further one that the callback opens is left to a nested call.
        abfrage.stop();
        if (!erwartet(modal)) {
            qWarning("unexpected modal window %s", qPrintable(Beschreibung(modal)));
            Schliessen(modal);
            return;
        }
        erschienen = true;
        imFenster(modal);
    });
    abfrage.start();
    aktion();
    return erschienen;
}

Bedienung Bedienen(QDialog& dialog, const std::function<void()>& aktion, const std::function<void()>& oeffnen)
{
    Bedienung bedienung;
    bedienung.erschienen = WennModal([&] { oeffnen ? oeffnen() : void(dialog.exec()); },
                                     [&dialog](QWidget* modal) { return modal == &dialog; },
                                     [&](QWidget*) {
                                         aktion();
                                         // Read before the close that follows; without that close
                                         // exec() would not return and the test would hang.
                                         bedienung.offenGeblieben = dialog.isVisible();
                                         if (bedienung.offenGeblieben)
                                             dialog.close();
                                     });
    return bedienung;
}

Meldung MeldungBeantworten(const std::function<void()>& aktion)
{
    Meldung meldung;
    const bool gezeigt = WennModal(
        aktion, [](QWidget* modal) { return qobject_cast<QMessageBox*>(modal) != nullptr; },
        [&meldung](QWidget* modal) {
            auto* box = static_cast<QMessageBox*>(modal);
            meldung = {true, box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
            // Enter closes the box, so its contents are copied first.
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        });
    meldung.gezeigt = gezeigt;
    return meldung;
}

QStringList OffeneFenster(const QWidget* erlaubt)
{
    QStringList offen;
    for (const QWidget* fenster : QApplication::topLevelWidgets())
        if (fenster != erlaubt && fenster->isVisible()) offen << Beschreibung(fenster);
    return offen;
}
