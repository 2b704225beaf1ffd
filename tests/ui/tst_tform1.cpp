/*
 * Drives the main window with simulated key presses and mouse clicks and checks what its widgets
 * show against expected values and against the game state behind them. Qt Test calls init() and
 * cleanup() around the test bodies, so they share nothing but the window held in fenster_, which
 * is new each time. A slot ending in _data fills a table, and the slot of the same name without
 * the ending runs once per row and reads its values with QFETCH. Many tests copy the game state
 * first and compare it afterwards, which catches changes that no label would reveal.
 */
#include <QtTest>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include <functional>
#include <memory>

#include "core/spiel.h"
#include "ui/tarvello.h"
#include "ui/unit10.h"
#include "ui/unit2.h"
#include "ui/unit4.h"
#include "hauptfenster.h"
#include "modal.h"

namespace {

// These must match the palette to the exact RGB value. The two greens are not interchangeable: a
// spun 0 is Lime in the history, while the 0 cell on the board is Gruen.
const QColor Rot(255, 0, 0);
const QColor Schwarz(0, 0, 0);
const QColor Gruen(0, 128, 0);
const QColor Lime(0, 255, 0);

// Reads the colour from the widget's palette, which includes what it inherits from its parents, so
// an uncoloured label yields its form's colour.
QColor Schriftfarbe(const QWidget* widget)
{
    return widget->palette().color(QPalette::WindowText);
}

}  // namespace

class TstTform1 : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds its work through these private slots: init, cleanup and names ending in _data
    // have a special role, the others run as tests. A function declared outside this section would
    // not be run.
    void init();
    void cleanup();
    void start();
    void aktivierungNurEinmal();
    void enterBestaetigt_data();
    void enterBestaetigt();
    void enterAufAnderemKnopf_data();
    void enterAufAnderemKnopf();
    void abgelehnteEingabe_data();
    void abgelehnteEingabe();
    void permanenzanzeige_data();
    void permanenzanzeige();
    void brett_data();
    void brett();
    void geldanzeige_data();
    void geldanzeige();
    void layout_data();
    void layout();
    void fensterUndSchriften();
    void langerNegativerSaldo();
    void falscheingabe();
    void vordergrundUndHintergrund();
    void tabfolge();
    void brettKlick_data();
    void brettKlick();
    void menue();
    void menueOeffnetDialog_data();
    void menueOeffnetDialog();

private:
    // Replaced by init() and released by cleanup(), so a test must not keep pointers into the
    // window beyond its own body.
    std::unique_ptr<Hauptfenster> fenster_;
};

// A fresh window for every test and every row: the game starts only once
// per window.
void TstTform1::init()
{
    fenster_ = std::make_unique<Hauptfenster>();
    // The focus checks and key presses below need an active window. If this fails, Qt Test skips
    // the test body.
    QVERIFY(QTest::qWaitForWindowActive(&fenster_->form()));
}

// A test leaves no window open besides the main window.
void TstTform1::cleanup()
{
    // Collected while the form still exists, because the form's address is what tells it apart
    // from the other windows.
    const QStringList offen = OffeneFenster(fenster_ ? &fenster_->form() : nullptr);
    fenster_.reset();
    // Checked last, since a failing QVERIFY2 returns at once and would otherwise leave the old
    // window alive.
    QVERIFY2(offen.isEmpty(), qPrintable("noch offen: " + offen.join(", ")));
}

// Pins the state after the first activation, before a number is entered: twelve empty history
// places, a balance of 1000 and the cursor in the input field.
void TstTform1::start()
{
    Hauptfenster& f = *fenster_;

    QCOMPARE(f.GezeigteFelder(), QList<int>());
    QCOMPARE(f.Permanenzanzeige(), QStringList(12, "--"));
    // With no number spun the label must still have the form's text colour, not one of the wheel
    // colours.
    QCOMPARE(Schriftfarbe(f.Element("Label2")), f.form().palette().color(QPalette::WindowText));
    QCOMPARE(f.Caption("Label99"), "--");
    QCOMPARE(f.Caption("Label30"), "1000");
    for (const char* wert : {"Label32", "Label36", "Label39"}) QCOMPARE(f.Caption(wert), "0");
    QCOMPARE(f.Caption("Label80"), QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    // The length of the date depends on the system's locale, so the width is measured against the
    // text instead of a fixed number.
    QVERIFY(f.Element("Label80")->width() >= f.Element("Label80")->sizeHint().width());
    QVERIFY(f.FokusInEdit1());
    QCOMPARE(f.Edit1()->text(), "00");
    // The selection lets the first typed digit replace the preset text: enterBestaetigt() types 7
    // and finds "7" in the field, not "007".
    QCOMPARE(f.Edit1()->selectedText(), "00");
}

// Activation starts the game, so a second one would wipe a game in progress. This tries both ways
// to get there: calling the handler directly, and losing and regaining activation through another
// window.
void TstTform1::aktivierungNurEinmal()
{
    Hauptfenster& f = *fenster_;
    // Two spins move the state away from its start, so that a restart would show: the counter
    // stands at 2, the newest number 7 in Label2 and the older 19 in Label3.
    f.Spielen({19, 7});
    const tarvello::Spiel vorher = f.spiel();

    f.form().FormActivate();
    // A local variable, so it is destroyed on leaving the test, before cleanup() looks for open
    // windows.
    QWidget anderes;
    anderes.show();
    anderes.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&anderes));
    f.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form()));

    QVERIFY(f.spiel() == vorher);
    QCOMPARE(f.Caption("Label99"), "2");
    QCOMPARE(f.Caption("Label2"), "7");
    QCOMPARE(f.Caption("Label3"), "19");
}

// Plain Return and keypad Enter confirm, in the field as on the OK button. The keypad flag merely
// says where the key sits and must not count as a modifier, whereas Shift, Ctrl or Alt prevents
// the confirmation.
void TstTform1::enterBestaetigt_data()
{
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<Qt::Key>("taste");
    QTest::addColumn<Qt::KeyboardModifiers>("tasten");
    QTest::addColumn<bool>("bestaetigt");

    // Default-constructed flags mean no modifier. The other rows wrap their enumerators in
    // Qt::KeyboardModifiers because a streamed value must have exactly the type of its column.
    const Qt::KeyboardModifiers ohne;
    QTest::newRow("Return im Feld") << "Edit1" << Qt::Key_Return << ohne << true;
    QTest::newRow("Enter des Ziffernblocks im Feld") << "Edit1" << Qt::Key_Enter
                                                     << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
    QTest::newRow("Umschalt+Return im Feld") << "Edit1" << Qt::Key_Return
                                             << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
    QTest::newRow("Umschalt+Enter des Ziffernblocks")
        << "Edit1" << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::KeypadModifier) << false;
    QTest::newRow("Strg+Return im Feld") << "Edit1" << Qt::Key_Return
                                         << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::newRow("Alt+Return im Feld") << "Edit1" << Qt::Key_Return << Qt::KeyboardModifiers(Qt::AltModifier)
                                        << false;
    QTest::newRow("Return auf OK") << "Button1" << Qt::Key_Return << ohne << true;
    QTest::newRow("Enter des Ziffernblocks auf OK") << "Button1" << Qt::Key_Enter
                                                    << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
    QTest::newRow("Umschalt+Return auf OK") << "Button1" << Qt::Key_Return
                                            << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
}

// Types 7, moves the focus to the target widget and presses the key there. A confirmed number is
// counted, shown and cleared from the field, and the focus returns to Edit1; otherwise the text
// and the focus stay where they were.
void TstTform1::enterBestaetigt()
{
    QFETCH(QString, ziel);
    QFETCH(Qt::Key, taste);
    QFETCH(Qt::KeyboardModifiers, tasten);
    QFETCH(bool, bestaetigt);

    Hauptfenster& f = *fenster_;
    QTest::keyClicks(f.Edit1(), "7");
    QWidget* widget = f.Element(ziel);
    widget->setFocus(Qt::TabFocusReason);
    QTest::keyClick(widget, taste, tasten);

    if (bestaetigt) {
        QCOMPARE(f.Caption("Label99"), "1");
        QCOMPARE(f.Caption("Label2"), "7");
        QCOMPARE(f.Edit1()->text(), "");
        QVERIFY(f.FokusInEdit1());
    } else {
        QCOMPARE(f.Caption("Label99"), "--");
        QCOMPARE(f.Edit1()->text(), "7");
        QCOMPARE(QApplication::focusWidget(), widget);
    }
}

void TstTform1::enterAufAnderemKnopf_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::newRow("Vordergrund") << "Button2";
    QTest::newRow("Hintergrund") << "Button3";
    QTest::newRow("Falscheingabe") << "Button4";
}

// Return on one of these buttons must click that button once and leave the typed number
// unconfirmed, so the counter still shows "--" and the 7 remains in the field.
void TstTform1::enterAufAnderemKnopf()
{
    QFETCH(QString, knopf);

    Hauptfenster& f = *fenster_;
    QTest::keyClicks(f.Edit1(), "7");
    auto* button = f.Element<QPushButton>(knopf);
    // Has to exist before the key press, since a spy records just the signals emitted after its
    // construction.
    QSignalSpy geklickt(button, &QPushButton::clicked);
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Return);

    QCOMPARE(geklickt.count(), 1);
    QCOMPARE(f.Caption("Label99"), "--");
    QCOMPARE(f.Edit1()->text(), "7");
}

// Covers two different refusals: text that is no integer, and integers outside 0 to 36. A trailing
// blank already makes "7 " no integer, while "-3" reads as one and so gets the range message.
void TstTform1::abgelehnteEingabe_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("text");

    QTest::newRow("leer") << "" << "'' ist kein gültiger Integerwert.";
    QTest::newRow("Blank danach") << "7 " << "'7 ' ist kein gültiger Integerwert.";
    QTest::newRow("Buchstaben") << "abc" << "'abc' ist kein gültiger Integerwert.";
    QTest::newRow("über 36") << "40" << "'40' ist keine Roulettezahl von 0 bis 36.";
    QTest::newRow("negativ") << "-3" << "'-3' ist keine Roulettezahl von 0 bis 36.";
}

void TstTform1::abgelehnteEingabe()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, text);

    Hauptfenster& f = *fenster_;
    f.Spielen({3, 17, 25, 0, 36});
    QTest::keyClicks(f.Edit1(), eingabe);
    // Taken after typing and before Return, so the comparison below isolates the effect of the
    // refusal.
    const tarvello::Spiel vorher = f.spiel();
    const QList<int> felder = f.GezeigteFelder();
    const QStringList permanenz = f.Permanenzanzeige();

    // The key press is passed as a callable because the message box appears while it is being
    // handled; the helper runs it and returns what the box showed.
    const Meldung meldung = MeldungBeantworten([&] { QTest::keyClick(f.Edit1(), Qt::Key_Return); });

    QVERIFY(meldung.gezeigt);
    QCOMPARE(meldung.text, text);
    QCOMPARE(meldung.titel, "tst_tform1");  // the program file's name
    QCOMPARE(meldung.symbol, QMessageBox::Critical);
    QCOMPARE(meldung.knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));

    QVERIFY(f.spiel() == vorher);
    QCOMPARE(f.Caption("Label99"), "5");
    QCOMPARE(f.GezeigteFelder(), felder);
    QCOMPARE(f.Permanenzanzeige(), permanenz);
    QCOMPARE(f.Edit1()->text(), eingabe);
    // The refused text stays and is selected, so the next typed character replaces it.
    QCOMPARE(f.Edit1()->selectedText(), eingabe);
    // Polls instead of checking once, as the window regains activation and focus through events
    // that may arrive after the box has closed.
    QTRY_VERIFY(f.FokusInEdit1());
}

void TstTform1::permanenzanzeige_data()
{
    QTest::addColumn<int>("zahl");
    QTest::addColumn<QColor>("farbe");
    QTest::newRow("19 rot") << 19 << Rot;
    QTest::newRow("17 schwarz") << 17 << Schwarz;
    QTest::newRow("0 hellgrün") << 0 << Lime;
}

// Plays a single number. The newest number is in Label2; Label3 still shows "--" but is black by
// now, not in the form's colour that start() finds in Label2.
void TstTform1::permanenzanzeige()
{
    QFETCH(int, zahl);
    QFETCH(QColor, farbe);

    Hauptfenster& f = *fenster_;
    f.Spielen({zahl});

    QCOMPARE(f.Caption("Label2"), QString::number(zahl));
    QCOMPARE(Schriftfarbe(f.Element("Label2")), farbe);
    QCOMPARE(f.Caption("Label3"), "--");
    QCOMPARE(Schriftfarbe(f.Element("Label3")), Schwarz);
    QCOMPARE(f.Caption("Label99"), "1");
}

// Five different numbers appear on the board, listed in ascending order and not in the order spun.
// With 3 twice among the five, nothing is shown and Label32 counts 0.
void TstTform1::brett_data()
{
    QTest::addColumn<QList<int>>("zahlen");
    QTest::addColumn<QList<int>>("felder");
    QTest::newRow("fünf verschiedene") << QList<int>{3, 17, 25, 0, 36} << QList<int>{0, 3, 17, 25, 36};
    QTest::newRow("Wiederholung unter den fünf neuesten") << QList<int>{3, 17, 3, 0, 36} << QList<int>{};
}

void TstTform1::brett()
{
    QFETCH(QList<int>, zahlen);
    QFETCH(QList<int>, felder);

    Hauptfenster& f = *fenster_;
    f.Spielen(zahlen);

    QCOMPARE(f.GezeigteFelder(), felder);
    QCOMPARE(f.Caption("Label32"), QString::number(felder.size()));
}

// In the first row 32 misses the five numbers: 1000 - 5 = 995. Then 12 hits with six on the board:
// 995 - 6 + 36 = 1025, and the board goes back to the five newest, so 35 is gone. The second row
// plays on: 5 misses five numbers (1020), 8 misses six (1014), and 32 hits with seven: 1014 - 7 +
// 36 = 1043. That is above 1025 and restarts the game, yet the spin counter runs on to 10.
void TstTform1::geldanzeige_data()
{
    QTest::addColumn<QList<int>>("zahlen");
    QTest::addColumn<QStringList>("werte");  // Label30, Label32, Label39, Label36, Label99
    QTest::addColumn<QList<int>>("felder");

    // 995 after a miss on five numbers, 1025 after a hit on six: exactly the
    // win stop, so the game goes on.
    QTest::newRow("Treffer am Gewinnstop") << QList<int>{12, 35, 3, 26, 0, 32, 12}
                                           << QStringList{"1000", "5", "36", "1025", "7"}
                                           << QList<int>{0, 3, 12, 26, 32};
    // A hit that ends above the win stop restarts: history and board empty.
    QTest::newRow("Neustart am Gewinnstop") << QList<int>{12, 35, 3, 26, 0, 32, 12, 5, 8, 32}
                                            << QStringList{"1000", "0", "36", "1043", "10"} << QList<int>{};
}

// After a run of numbers the money panel shows what the game computed.
void TstTform1::geldanzeige()
{
    QFETCH(QList<int>, zahlen);
    QFETCH(QStringList, werte);
    QFETCH(QList<int>, felder);

    Hauptfenster& f = *fenster_;
    f.Spielen(zahlen);

    const tarvello::Steuerelemente& anzeige = f.spiel().Anzeige;
    const QStringList imSpiel{QString::fromStdString(anzeige.Label30), QString::fromStdString(anzeige.Label32.Text()),
                              QString::fromStdString(anzeige.Label39.Text()), QString::fromStdString(anzeige.Label36.Text()),
                              QString::fromStdString(anzeige.Label99.Text())};
    const QStringList gezeigt{f.Caption("Label30"), f.Caption("Label32"), f.Caption("Label39"),
                              f.Caption("Label36"), f.Caption("Label99")};
    // Window and game are each compared with the expected values, so a failure tells a display
    // error from a wrong calculation.
    QCOMPARE(gezeigt, werte);
    QCOMPARE(imSpiel, werte);
    QCOMPARE(f.GezeigteFelder(), felder);
    if (felder.isEmpty()) QCOMPARE(f.Permanenzanzeige(), QStringList(12, "--"));
}

// Positions are relative to the parent: Label2 at (8, 8) in Panel1 at (8, 64) lies at (16, 72) on
// the window's surface. The cell of number n is Label(40 + n). Cell columns are 32 pixels apart
// and rows 24, so 34, eleven rows below 1, has y = 32 + 11 * 24 = 296.
void TstTform1::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("panel");  // empty: the window's surface
    QTest::addColumn<QRect>("feld");

    QTest::newRow("Edit1") << "Edit1" << "" << QRect(59, 8, 33, 21);
    QTest::newRow("OK") << "Button1" << "" << QRect(104, 8, 71, 21);
    QTest::newRow("Falscheingabe") << "Button4" << "" << QRect(8, 32, 169, 25);
    QTest::newRow("Panel1") << "Panel1" << "" << QRect(8, 64, 49, 209);
    QTest::newRow("Label2") << "Label2" << "Panel1" << QRect(8, 8, 33, 13);
    QTest::newRow("Label13") << "Label13" << "Panel1" << QRect(8, 184, 33, 13);
    QTest::newRow("Brett") << "Panel4" << "" << QRect(72, 64, 105, 345);
    QTest::newRow("Zelle 0") << "Label40" << "Panel4" << QRect(32, 8, 41, 17);
    QTest::newRow("Zelle 2") << "Label42" << "Panel4" << QRect(40, 32, 25, 17);
    QTest::newRow("Zelle 34") << "Label74" << "Panel4" << QRect(8, 296, 25, 17);
    QTest::newRow("Zelle 36") << "Label76" << "Panel4" << QRect(72, 296, 25, 17);
    QTest::newRow("Coupnummer") << "Label99" << "Panel4" << QRect(48, 320, 25, 13);
    QTest::newRow("Geldanzeige") << "Panel3" << "" << QRect(8, 416, 169, 113);
    QTest::newRow("Anfangssaldo") << "Label30" << "Panel3" << QRect(75, 8, 46, 13);
    QTest::newRow("Saldo Neu") << "Label36" << "Panel3" << QRect(88, 56, 33, 13);
    QTest::newRow("Hintergrund") << "Button3" << "Panel3" << QRect(88, 80, 75, 25);
}

void TstTform1::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, panel);
    QFETCH(QRect, feld);

    Hauptfenster& f = *fenster_;
    QWidget* widget = f.Element(name);
    QWidget* eltern = panel.isEmpty() ? f.form().centralWidget() : f.Element(panel);
    // The parent is checked first because the geometry means nothing without it.
    QCOMPARE(widget->parentWidget(), eltern);
    QCOMPARE(widget->geometry(), feld);
}

void TstTform1::fensterUndSchriften()
{
    Hauptfenster& f = *fenster_;
    TForm1& form = f.form();
    QCOMPARE(form.windowTitle(), "tar-vello Vers. 1.1");
    // pos() includes the window frame, whereas the size below is that of the central widget alone,
    // without frame and menu bar.
    QCOMPARE(form.pos(), QPoint(303, 46));
    QCOMPARE(form.centralWidget()->size(), QSize(191, 569));
    QVERIFY(!(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);

    // family() returns the requested name even where the font is not installed, so this does not
    // depend on the machine's fonts.
    QCOMPARE(form.font().family(), "MS Sans Serif");
    // pixelSize() is -1 for a font set in points, so this also pins that the size is given in
    // pixels.
    QCOMPARE(form.font().pixelSize(), 11);
    const QFont zelle = f.Element("Label74")->font();
    QCOMPARE(zelle.family(), "Arial");
    QCOMPARE(zelle.pixelSize(), 16);
    QVERIFY(zelle.bold());
    QCOMPARE(Schriftfarbe(f.Element("Label40")), Gruen);
    QCOMPARE(Schriftfarbe(f.Element("Label74")), Rot);
    QCOMPARE(Schriftfarbe(f.Element("Label75")), Schwarz);
}

void TstTform1::langerNegativerSaldo()
{
    Hauptfenster& f = *fenster_;
    // Enters a starting balance through the session's Form2 handlers without opening the dialog,
    // then has the window refresh itself from the changed state.
    auto anfangssaldo = [&](const char* text) {
        f.sitzung().Form2Edit1(text);
        f.sitzung().Form2Button1Click();
        f.form().Auffrischen();
    };
    anfangssaldo("-1000000000");
    // Label36 shows 0 until a number has been played, so one spin is needed to bring the long
    // balance into it as well.
    f.Spielen({7});

    for (const char* name : {"Label30", "Label36"}) {
        auto* label = f.Element<QLabel>(name);
        QCOMPARE(label->text(), "-1000000000");
        // QRect::right() is left + width - 1, which gives 75 + 46 - 1 = 120 for Label30 and 88 +
        // 33 - 1 = 120 for Label36. A long number must therefore grow to the left.
        QCOMPARE(label->geometry().right(), 120);  // the designed right edge
        QVERIFY(label->width() >= label->sizeHint().width());
    }

    anfangssaldo("5");
    // A short text must bring the label back to its designed place, not leave it widened.
    QCOMPARE(f.Element("Label30")->geometry(), QRect(75, 8, 46, 13));
}

void TstTform1::falscheingabe()
{
    Hauptfenster& f = *fenster_;
    f.Spielen({19});
    // A copy with the one permitted change, the button's caption. Comparing whole states shows
    // that the click alters nothing else and that the number 19 stays played.
    tarvello::Spiel erwartet = f.spiel();
    erwartet.Anzeige.Button4 = "Leider noch ohne Funktion";

    auto* button4 = f.Element<QPushButton>("Button4");
    QTest::mouseClick(button4, Qt::LeftButton);

    QCOMPARE(button4->text(), "Leider noch ohne Funktion");
    QVERIFY(f.spiel() == erwartet);
    QCOMPARE(f.Caption("Label99"), "1");
    QVERIFY(f.FokusInEdit1());
}

void TstTform1::vordergrundUndHintergrund()
{
    Hauptfenster& f = *fenster_;
    // Kept to prove that the native window survives the switching. Changing window flags through
    // QWidget hides the window and may recreate it, hence also the checks on position and
    // visibility.
    QWindow* fenster = f.form().windowHandle();
    const QRect ort = f.form().geometry();
    auto imVordergrund = [&] { return fenster->flags().testFlag(Qt::WindowStaysOnTopHint); };

    // Starts with the button whose state already holds and presses Button2 twice, so that repeated
    // clicks are covered as well as both changes.
    for (const char* knopf : {"Button3", "Button2", "Button2", "Button3"}) {
        QTest::mouseClick(f.Element(knopf), Qt::LeftButton);
        QCOMPARE(imVordergrund(), QByteArray(knopf) == "Button2");
        QCOMPARE(f.form().windowHandle(), fenster);
        QCOMPARE(f.form().geometry(), ort);
        QVERIFY(f.form().isVisible());
    }
}

void TstTform1::tabfolge()
{
    Hauptfenster& f = *fenster_;
    f.Edit1()->setText("12");
    // Removes the selection, so the one found at the end must come from tabbing back into the
    // field.
    f.Edit1()->deselect();

    QStringList reihe;
    for (int i = 0; i < 5; ++i) {
        // Asks for the focused widget anew at each step, so the key goes wherever the last Tab
        // led. Five steps pass the four buttons and close the circle at Edit1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reihe << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reihe, QStringList({"Button1", "Button2", "Button3", "Button4", "Edit1"}));
    QCOMPARE(f.Edit1()->selectedText(), "12");
}

// The points follow from the layout: (36, 200) falls in the gap between the first two columns,
// (52, 64) in the cell of 5 and (84, 40) in that of 3. A hidden cell receives no mouse events, so
// its click reaches the board and moves the focus to Edit1; visible labels do not pass it on.
void TstTform1::brettKlick_data()
{
    QTest::addColumn<QPoint>("ort");  // in the board
    QTest::addColumn<bool>("fokusInEdit1");

    QTest::newRow("leere Stelle") << QPoint(36, 200) << true;
    QTest::newRow("verborgene Zelle der 5") << QPoint(52, 64) << true;
    QTest::newRow("gezeigte Zelle der 3") << QPoint(84, 40) << false;
    QTest::newRow("Coup:") << QPoint(14, 326) << false;
    QTest::newRow("Coupnummer") << QPoint(60, 326) << false;
}

void TstTform1::brettKlick()
{
    QFETCH(QPoint, ort);
    QFETCH(bool, fokusInEdit1);

    Hauptfenster& f = *fenster_;
    f.Spielen({3, 17, 25, 0, 36});
    QWidget* button2 = f.Element("Button2");
    // Takes the focus away from Edit1 first, since otherwise the click could not be seen to bring
    // it there.
    button2->setFocus(Qt::TabFocusReason);

    // Through the window, so that the click reaches the widget under the mouse.
    const QPoint imFenster = f.Element("Panel4")->mapTo(&f.form(), ort);
    QTest::mouseClick(f.form().windowHandle(), Qt::LeftButton, {}, imFenster);

    QCOMPARE(f.FokusInEdit1(), fokusInEdit1);
    QCOMPARE(f.GezeigteFelder(), QList<int>({0, 3, 17, 25, 36}));
}

void TstTform1::menue()
{
    Hauptfenster& f = *fenster_;
    QStringList leiste;
    for (QAction* punkt : f.form().menuBar()->actions()) leiste << punkt->text();
    QCOMPARE(leiste, QStringList({"Datei", " ", "Info"}));
    QStringList datei;
    for (QAction* punkt : Steuerelement<QMenu>(f.form(), "Datei1")->actions()) datei << punkt->text();
    QCOMPARE(datei, QStringList({"1. Anfangssaldo eingeben", "Beenden"}));

    // The blank item does nothing.
    f.Spielen({19});
    // The modal helper accepts whatever window might open and closes it, so an unexpected dialog
    // shows up as a failed check.
    const tarvello::Spiel vorher = f.spiel();
    const bool geoeffnet = WennModal([&] { Steuerelement<QAction>(f.form(), "N1")->trigger(); },
                                     [](QWidget*) { return true; }, [](QWidget* modal) { modal->close(); });
    QVERIFY(!geoeffnet);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(f.spiel() == vorher);
}

void TstTform1::menueOeffnetDialog_data()
{
    QTest::addColumn<QString>("punkt");
    QTest::newRow("Anfangssaldo") << "Anfangssaldoeingeben1";
    QTest::newRow("Beenden") << "Beenden1";
    QTest::newRow("Info") << "Info1";
}

// Opens the dialog from the menu, does nothing in it and checks that the game and the input field
// are as before.
void TstTform1::menueOeffnetDialog()
{
    QFETCH(QString, punkt);

    Hauptfenster& f = *fenster_;
    f.Spielen({19, 7});
    QTest::keyClicks(f.Edit1(), "12");
    // Selects just the "1" of "12". Selecting the whole text or dropping the selection on return
    // would both differ from this.
    f.Edit1()->setSelection(0, 1);
    const tarvello::Spiel vorher = f.spiel();
    // Form10 belongs to the Info row; the two lines below replace it for the other menu items.
    QDialog* dialog = f.form().Form10();
    if (punkt == "Anfangssaldoeingeben1") dialog = f.form().Form2();
    if (punkt == "Beenden1") dialog = f.form().Form4();

    const Bedienung bedienung = Bedienen(*dialog, [] {}, f.Menue(punkt));
    QVERIFY(bedienung.erschienen);
    QVERIFY(bedienung.offenGeblieben);
    // Coming back from the dialog resets nothing.
    QVERIFY(f.spiel() == vorher);
    QCOMPARE(f.Caption("Label99"), "2");
    QCOMPARE(f.Caption("Label2"), "7");
    QCOMPARE(f.Edit1()->selectedText(), "1");  // the field was left alone
}

// Supplies main() with the application object. The moc file is included at the end because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstTform1)
#include "tst_tform1.moc"
