/*
 * Drives the real main window for the tests: controls are found by object name, input goes in as
 * simulated keystrokes or menu commands, and results are read back from captions and visibility.
 */
#include "hauptfenster.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

Hauptfenster::Hauptfenster()
{
    form_.show();
    form_.FormActivate();
}

QLineEdit* Hauptfenster::Edit1()
{
    return Element<QLineEdit>("Edit1");
}

QString Hauptfenster::Caption(const QString& label)
{
    return Element<QLabel>(label)->text();
}

void Hauptfenster::Eingeben(const QString& text)
{
    QTest::keyClicks(Edit1(), text);
    QTest::keyClick(Edit1(), Qt::Key_Return);
}

void Hauptfenster::Spielen(const QList<int>& zahlen)
{
    for (int zahl : zahlen) Eingeben(QString::number(zahl));
}

QList<int> Hauptfenster::GezeigteFelder()
{
    QList<int> zahlen;
    // The cell of a number is the label numbered 40 higher: 0 is Label40, 17 is Label57, 36 is
    // Label76.
    for (int zahl = 0; zahl <= 36; ++zahl)
        if (Element(QString("Label%1").arg(40 + zahl))->isVisible()) zahlen << zahl;
    return zahlen;
}

QStringList Hauptfenster::Permanenzanzeige()
{
    QStringList captions;
    for (int k = 2; k <= 13; ++k) captions << Caption(QString("Label%1").arg(k));
    return captions;
}

bool Hauptfenster::FokusInEdit1()
{
    return QApplication::focusWidget() == Edit1();
}

std::function<void()> Hauptfenster::Menue(const QString& befehl)
{
    // The command is looked up only when the returned function runs; that function holds this, so
    // the window must outlive it.
    return [this, befehl] { Steuerelement<QAction>(form_, befehl)->trigger(); };
}
