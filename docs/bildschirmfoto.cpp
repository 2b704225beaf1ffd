// Makes the README's screenshot: the real main window, menu bar included,
// after a short permanence, grabbed on the offscreen platform (no X server).
// The date and the locale are pinned, so that the picture is the same on any
// day and any machine with the same fonts.
//
//     bildschirmfoto docs/screenshot.png

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QStyleHints>
#include <QTest>

#include <cstdio>

#include "ui/tarvello.h"

namespace {

// Twenty spins: the eight newest differ, so the two-thirds law bets; the last
// one hits the bet of the one before, so the money panel shows a win.
const char* const Permanenz[] = {"17", "4", "22", "17", "31", "9", "0", "26", "13", "4",
                                 "35", "8", "2", "30", "11", "19", "6", "23", "1", "2"};

const QDate Datum(2026, 12, 15);

template <class T>
T* Steuerelement(TForm1& form, const char* name)
{
    T* gefunden = form.findChild<T*>(name);
    if (!gefunden) qFatal("Das Fenster hat kein %s mehr.", name);
    return gefunden;
}

void Pruefen(bool bedingung, const char* was)
{
    if (!bedingung) qFatal("Das Bild zeigt nicht mehr %s.", was);
}

// German locale for Qt and for QLocale::system(), before QApplication reads it.
void DeutschUndOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LANG", "de_DE.UTF-8");
    qputenv("LC_ALL", "de_DE.UTF-8");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void PermanenzSpielen(TForm1& form)
{
    auto* edit1 = Steuerelement<QLineEdit>(form, "Edit1");
    for (const char* zahl : Permanenz) {
        QTest::keyClicks(edit1, zahl);
        QTest::keyClick(edit1, Qt::Key_Return);
    }
    Pruefen(Steuerelement<QLabel>(form, "Label39")->text() == "36", "den Gewinn des letzten Coups");
    Pruefen(Steuerelement<QLabel>(form, "Label42")->isVisible(), "den Satz auf dem Tableau");
}

// The window writes today's date at activation and again whenever it redraws.
void DatumFestlegen(TForm1& form)
{
    auto* label80 = Steuerelement<QLabel>(form, "Label80");
    label80->setText(QLocale::system().toString(Datum, QLocale::ShortFormat));
    label80->adjustSize();
    Pruefen(label80->text() == "15.12.26", "das Datum im deutschen Kurzformat");
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("Aufruf: bildschirmfoto BILD.png\n", stderr);
        return 2;
    }
    DeutschUndOffscreen();
    QApplication app(argc, argv);
    // A steady caret: a blinking one would be drawn or not by chance.
    QGuiApplication::styleHints()->setCursorFlashTime(0);

    TForm1 form1;
    form1.show();
    form1.FormActivate();
    PermanenzSpielen(form1);
    DatumFestlegen(form1);

    if (!form1.grab().save(argv[1], "PNG")) {
        std::fprintf(stderr, "bildschirmfoto: %s lässt sich nicht schreiben\n", argv[1]);
        return 1;
    }
    return 0;
}
