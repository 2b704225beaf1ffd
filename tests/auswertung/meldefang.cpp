/*
 * Answers modal message boxes while the call that opened them is still blocked: the timer fires
 * inside the box's own event loop, notes text and icon, then presses a button.
 */
#include "meldefang.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QtTest>

QList<Meldung> MeldungenBeantworten(const std::function<void()>& aktion, const QStringList& knoepfe)
{
    QList<Meldung> meldungen;
    QTimer abfrage;
    abfrage.setInterval(5);
    QObject::connect(&abfrage, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // An answered box can still be the active one at a later tick; the property keeps it from
        // being recorded twice.
        if (box == nullptr || box->property("beantwortet").toBool()) return;
        box->setProperty("beantwortet", true);
        meldungen.append({true, box->text(), box->icon()});
        // The list already holds this box, hence the - 1: the first box takes knoepfe[0].
        const QString knopf = knoepfe.value(meldungen.size() - 1);
        for (QAbstractButton* b : box->buttons())
            if (!knopf.isEmpty() && b->text() == knopf) {
                b->click();
                return;
            }
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    });
    abfrage.start();
    aktion();
    return meldungen;
}

Meldung MeldungBeantworten(const std::function<void()>& aktion)
{
    const QList<Meldung> meldungen = MeldungenBeantworten(aktion);
    return meldungen.isEmpty() ? Meldung{} : meldungen.front();
}
