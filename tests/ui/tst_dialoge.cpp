#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "core/spiel.h"
#include "sitzung/sitzung.h"
#include "ui/tarvello.h"
#include "ui/unit10.h"
#include "ui/unit2.h"
#include "ui/unit3.h"
#include "ui/unit4.h"
#include "ui/unit7.h"
#include "hauptfenster.h"
#include "modal.h"
#include "steuerelement.h"

namespace {

// Clicks a button or check box of `fenster` with the mouse.
void Klicken(const QWidget& fenster, const QString& name)
{
    // Looked up as QAbstractButton, the common base of push buttons and check boxes, so one helper
    // serves both.
    QTest::mouseClick(Steuerelement<QAbstractButton>(fenster, name), Qt::LeftButton);
}

// Replaces the whole text of a field the way the user does after the dialog
// has selected it.
void Eintippen(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
    // For an empty text keyClicks sends no key at all, and the selected old text would stay;
    // Delete removes it.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
}

// The dialogs over a stand-in for the main window, on a game that has started.
struct Dialoge {
    tarvello::Sitzung sitzung;
    // Follows the session as it changes; a test that needs the state from before an action makes a
    // copy of it.
    const tarvello::Spiel& spiel = sitzung.Zustand();
    QWidget hauptfenster;
    TForm2 form2{sitzung, &hauptfenster};
    TForm3 form3{sitzung, &hauptfenster};
    TForm4 form4{&hauptfenster};
    TForm7 form7{sitzung, &hauptfenster};
    TForm10 form10{&hauptfenster};

    Dialoge()
    {
        sitzung.FormActivate("01.12.06");
        hauptfenster.show();
    }

    QDialog& Dialog(const QString& name) { return *Steuerelement<QDialog>(hauptfenster, name); }
};

}  // namespace

// QtTest runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row; init and cleanup wrap each of these runs.
class TstDialoge : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fenster_data();
    void fenster();
    void steuerelemente_data();
    void steuerelemente();
    void tabfolge_data();
    void tabfolge();
    void escapeSchliesstNicht_data();
    void escapeSchliesstNicht();
    void enterImFeldDruecktNichtOk_data();
    void enterImFeldDruecktNichtOk();
    void enterDruecktDenKnopfMitFokus();

    void anfangssaldoVorDemErstenCoup_data();
    void anfangssaldoVorDemErstenCoup();
    void eingabeAbgelehnt_data();
    void eingabeAbgelehnt();
    void schliessfeldBehaeltDenText();
    void maxVerlust();
    void schliessenAendertNichts_data();
    void schliessenAendertNichts();
    void beendenSchliesstDasHauptfenster();
    void spielauswahl();

    void hauptfensterAnfangssaldo_data();
    void hauptfensterAnfangssaldo();
    void hauptfensterUnveraendert_data();
    void hauptfensterUnveraendert();
    void hauptfensterBeenden();
    void hauptfensterFavoritenspiel_data();
    void hauptfensterFavoritenspiel();

private:
    // Replaced before each run, so that no typed text, tick or coup carries over from one row to
    // the next.
    std::unique_ptr<Dialoge> d;
};

void TstDialoge::init()
{
    d = std::make_unique<Dialoge>();
}

// A test leaves no window open besides the stand-in for the main window.
void TstDialoge::cleanup()
{
    // The list is taken before the reset, because destroying the dialogs would also remove a
    // window left open. The check comes last, because QVERIFY2 returns from the function on
    // failure and the reset has to happen either way.
    const QStringList offen = OffeneFenster(d ? &d->hauptfenster : nullptr);
    d.reset();
    QVERIFY2(offen.isEmpty(), qPrintable("noch offen: " + offen.join(", ")));
}

void TstDialoge::fenster_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("caption");
    // Joins two measures: the corner is that of the outer window frame, while the size is that of
    // the dialog without its frame. fenster() compares them separately for this reason.
    QTest::addColumn<QRect>("platz");
    QTest::addColumn<bool>("nurSchliessfeld");

    QTest::newRow("Form2") << "Form2" << "Anfangssaldo" << QRect(679, 141, 233, 128) << false;
    QTest::newRow("Form3") << "Form3" << "Gewinn + Verlust" << QRect(514, 141, 213, 122) << true;
    QTest::newRow("Form4") << "Form4" << "Beenden?" << QRect(687, 194, 169, 121) << false;
    QTest::newRow("Form7") << "Form7" << "Spiel wählen" << QRect(192, 114, 270, 169) << false;
    QTest::newRow("Form10") << "Form10" << "Tarvello 1.0" << QRect(192, 114, 201, 150) << false;
}

// Created hidden; opened, each stands at its own place rather than centred
// over the main window, and none of its buttons is the default button.
void TstDialoge::fenster()
{
    QFETCH(QString, dialog);
    QFETCH(QString, caption);
    QFETCH(QRect, platz);
    QFETCH(bool, nurSchliessfeld);

    QDialog& fenster = d->Dialog(dialog);
    QVERIFY(!fenster.isVisible());
    QCOMPARE(fenster.windowTitle(), caption);
    QCOMPARE(fenster.font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(fenster.font().pixelSize(), 11);

    const Qt::WindowFlags rahmen = fenster.windowFlags();
    QVERIFY(rahmen & Qt::WindowCloseButtonHint);
    // Form3 is the one row with only a close box, so both hints must be missing there and both
    // present in the other rows.
    QCOMPARE(bool(rahmen & Qt::WindowMinimizeButtonHint), !nurSchliessfeld);
    QCOMPARE(bool(rahmen & Qt::WindowMaximizeButtonHint), !nurSchliessfeld);

    QRect geoeffnet;
    int voreingestellt = 0;
    // The lambda only records. A QCOMPARE in it would return from the lambda alone, and the test
    // would run on after a failure.
    const Bedienung bedienung = Bedienen(fenster, [&] {
        geoeffnet = fenster.frameGeometry();
        // Counted while the dialog is open, since QDialog may turn an auto-default button into the
        // default button when it is shown; before the opening the count could be 0 without proving
        // anything.
        for (const QPushButton* button : fenster.findChildren<QPushButton*>())
            voreingestellt += button->isDefault() ? 1 : 0;
    });
    QVERIFY(bedienung.erschienen);
    QCOMPARE(geoeffnet.topLeft(), platz.topLeft());
    QCOMPARE(fenster.size(), platz.size());
    QCOMPARE(voreingestellt, 0);  // no default button
}

void TstDialoge::steuerelemente_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("platz");

    QTest::newRow("Form2.Label1") << "Form2" << "Label1" << "Bitte geben Sie hier Ihren Anfangssaldo ein:"
                                  << QRect(8, 8, 206, 13);
    // For a field the text is what it holds before the dialog has ever been opened: 1000 as the
    // start balance here, 100 as the maximum loss in Form3.
    QTest::newRow("Form2.Edit1") << "Form2" << "Edit1" << "1000" << QRect(48, 24, 121, 21);
    QTest::newRow("Form2.Button1") << "Form2" << "Button1" << "OK" << QRect(72, 56, 75, 25);
    QTest::newRow("Form3.Label3") << "Form3" << "Label3" << "Maximaler Verlust:" << QRect(8, 16, 85, 13);
    QTest::newRow("Form3.Edit2") << "Form3" << "Edit2" << "100" << QRect(96, 8, 33, 21);
    QTest::newRow("Form3.Label4") << "Form3" << "Label4" << "Stücke" << QRect(144, 16, 34, 13);
    QTest::newRow("Form3.Button1") << "Form3" << "Button1" << "OK" << QRect(48, 40, 97, 33);
    QTest::newRow("Form4.Label1") << "Form4" << "Label1" << "Wirklich Beenden?" << QRect(40, 8, 90, 13);
    QTest::newRow("Form4.Button1") << "Form4" << "Button1" << "Beenden" << QRect(40, 24, 81, 25);
    QTest::newRow("Form4.Button2") << "Form4" << "Button2" << "Weiterspielen" << QRect(40, 56, 81, 25);
    QTest::newRow("Form7.Label1") << "Form7" << "Label1" << "Wählen Sie Ihr Spiel ! (Mehrfachauswahl möglich)"
                                  << QRect(16, 16, 234, 13);
    QTest::newRow("Form7.CheckBox1") << "Form7" << "CheckBox1" << "Favoritenspiel" << QRect(16, 40, 97, 17);
    QTest::newRow("Form7.CheckBox2") << "Form7" << "CheckBox2" << "2/3 Gesetz" << QRect(16, 64, 97, 17);
    QTest::newRow("Form7.Button1") << "Form7" << "Button1" << "Spielen" << QRect(88, 96, 75, 25);
    QTest::newRow("Form10.Label1") << "Form10" << "Label1" << "Tarvello 1.0      12.2006"
                                   << QRect(32, 16, 131, 13);
    QTest::newRow("Form10.Button1") << "Form10" << "Button1" << "Schließen" << QRect(56, 80, 75, 25);
}

// Captions exactly; every control at its place. Fields, buttons and check
// boxes have their size; a label may grow to fit its text in a wider font.
void TstDialoge::steuerelemente()
{
    QFETCH(QString, dialog);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, platz);

    QWidget* element = Steuerelement<QWidget>(d->Dialog(dialog), name);
    // The position is relative to the parent widget, so it does not depend on where the dialog
    // stands on the screen.
    QCOMPARE(element->pos(), platz.topLeft());
    if (auto* label = qobject_cast<QLabel*>(element)) {
        QCOMPARE(label->text(), text);
        QVERIFY(label->width() >= platz.width() && label->height() >= platz.height());
        QVERIFY(label->width() >= label->sizeHint().width());
    } else {
        // A row may name a label, a line edit or a button of either kind; another kind of control
        // would need its own branch here.
        if (auto* edit = qobject_cast<QLineEdit*>(element))
            QCOMPARE(edit->text(), text);
        else
            QCOMPARE(qobject_cast<QAbstractButton*>(element)->text(), text);
        QCOMPARE(element->size(), platz.size());
    }
}

void TstDialoge::tabfolge_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("folge");

    QTest::newRow("Form2") << "Form2" << QStringList{"Edit1", "Button1"};
    // The first name is where the walk starts, not where the dialog opens: Form3 opens with the
    // focus in Edit2, as enterImFeldDruecktNichtOk checks.
    QTest::newRow("Form3") << "Form3" << QStringList{"Button1", "Edit2"};
    QTest::newRow("Form4") << "Form4" << QStringList{"Button1", "Button2"};
    QTest::newRow("Form7") << "Form7" << QStringList{"CheckBox1", "CheckBox2", "Button1"};
    QTest::newRow("Form10") << "Form10" << QStringList{"Button1"};
}

// Tab walks the controls in their order and comes back to the first.
void TstDialoge::tabfolge()
{
    QFETCH(QString, dialog);
    QFETCH(QStringList, folge);

    QDialog& fenster = d->Dialog(dialog);
    QStringList gegangen;
    const Bedienung bedienung = Bedienen(fenster, [&] {
        // Sets the starting point itself, so that the walk does not depend on which control gets
        // the focus on opening.
        Steuerelement<QWidget>(fenster, folge.first())->setFocus(Qt::OtherFocusReason);
        // Takes one step more than there are controls, to see the return to the first. For Form2
        // the steps 0 to 2 record Edit1, Button1, Edit1; for Form10, with its single button, they
        // record Button1 twice.
        for (qsizetype i = 0; i <= folge.size(); ++i) {
            gegangen << fenster.focusWidget()->objectName();
            QTest::keyClick(fenster.focusWidget(), Qt::Key_Tab);
        }
    });
    QVERIFY(bedienung.erschienen);
    QCOMPARE(gegangen, folge + QStringList{folge.first()});
}

void TstDialoge::escapeSchliesstNicht_data()
{
    QTest::addColumn<QString>("dialog");
    for (const char* dialog : {"Form2", "Form3", "Form4", "Form7", "Form10"})
        QTest::newRow(dialog) << dialog;
}

// Escape leaves every dialog open; its close box still closes it.
void TstDialoge::escapeSchliesstNicht()
{
    QFETCH(QString, dialog);

    QDialog& fenster = d->Dialog(dialog);
    const tarvello::Spiel vorher = d->spiel;
    // The key goes to the control with the focus, as it would for the user; if that control
    // ignores it, it is passed up to the dialog, where QDialog would by default reject and close.
    const Bedienung bedienung = Bedienen(fenster, [&] { QTest::keyClick(fenster.focusWidget(), Qt::Key_Escape); });
    QVERIFY(bedienung.erschienen);
    QVERIFY(bedienung.offenGeblieben);
    // offenGeblieben was noted before Bedienen closed the dialog, so a hidden window here shows
    // that this close was accepted.
    QVERIFY(!fenster.isVisible());
    QCOMPARE(d->spiel, vorher);
}

void TstDialoge::enterImFeldDruecktNichtOk_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("feld");
    QTest::newRow("Form2") << "Form2" << "Edit1";
    QTest::newRow("Form3") << "Form3" << "Edit2";
}

// The dialog opens with the focus in its field and the text selected; Enter
// there changes nothing, with the keypad's Enter key as well.
void TstDialoge::enterImFeldDruecktNichtOk()
{
    QFETCH(QString, dialog);
    QFETCH(QString, feld);

    QDialog& fenster = d->Dialog(dialog);
    auto* edit = Steuerelement<QLineEdit>(fenster, feld);
    // Only the Stand is compared: a text typed into the field can reach the Einstellung without
    // OK, as schliessfeldBehaeltDenText checks for Form2.
    const tarvello::Spielstand vorher = d->spiel.Stand;
    const QString vorherText = edit->text();
    QWidget* fokus = nullptr;
    QString markiert;
    const Bedienung bedienung = Bedienen(fenster, [&] {
        // Focus and selection are recorded before anything is typed, since Eintippen selects the
        // text itself and then overwrites it.
        fokus = fenster.focusWidget();
        markiert = edit->selectedText();
        Eintippen(edit, "500");
        QTest::keyClick(edit, Qt::Key_Return);
        // Qt tells the two keys apart: Key_Return is the one of the main keyboard, Key_Enter the
        // one of the keypad.
        QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
    });
    QVERIFY(bedienung.erschienen);
    QCOMPARE(fokus, edit);
    QCOMPARE(markiert, vorherText);
    QVERIFY(bedienung.offenGeblieben);
    QCOMPARE(d->spiel.Stand, vorher);
}

// Without a default button, Enter presses the button that has the focus.
void TstDialoge::enterDruecktDenKnopfMitFokus()
{
    auto* edit = Steuerelement<QLineEdit>(d->form2, "Edit1");
    auto* ok = Steuerelement<QPushButton>(d->form2, "Button1");
    const Bedienung bedienung = Bedienen(d->form2, [&] {
        Eintippen(edit, "500");
        // Tab leads from Edit1 to Button1, the order that tabfolge checks.
        QTest::keyClick(edit, Qt::Key_Tab);
        QTest::keyClick(ok, Qt::Key_Return);
    });
    QVERIFY(bedienung.erschienen);
    QVERIFY(!bedienung.offenGeblieben);
    // The balance shows that the button was really pressed; a dialog that had merely closed would
    // have left it at 1000.
    QCOMPARE(d->spiel.Stand.Anfangssaldo, 500);
}

void TstDialoge::anfangssaldoVorDemErstenCoup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("saldo");
    // The loss limit lies below the balance by the maximum loss, which is 100 at the start: 500
    // gives 400, and -1000000000 gives -1000000100, which still fits a 32-bit int.
    QTest::addColumn<int>("verlustgrenze");

    QTest::newRow("500") << "500" << 500 << 400;
    QTest::newRow("Leerzeichen vorn, gezeigt wie getippt") << " 500" << 500 << 400;
    // The dollar sign marks a hexadecimal number: 1F4 is 256 + 240 + 4 = 500.
    QTest::newRow("hexadezimal, gezeigt wie getippt") << "$1F4" << 500 << 400;
    QTest::newRow("höchster") << "1000000000" << 1000000000 << 999999900;
    QTest::newRow("niedrigster") << "-1000000000" << -1000000000 << -1000000100;
}

// "OK" takes the start balance, moves the loss limit with it and closes.
void TstDialoge::anfangssaldoVorDemErstenCoup()
{
    QFETCH(QString, text);
    QFETCH(int, saldo);
    QFETCH(int, verlustgrenze);

    // A copy of the whole state, altered below in just the fields that OK should change; the
    // comparison at the end thus also catches a change anywhere else.
    tarvello::Spiel erwartet = d->spiel;
    const Bedienung bedienung = Bedienen(d->form2, [&] {
        Eintippen(Steuerelement<QLineEdit>(d->form2, "Edit1"), text);
        Klicken(d->form2, "Button1");
    });
    QVERIFY(bedienung.erschienen);
    QVERIFY(!bedienung.offenGeblieben);

    erwartet.Stand.Anfangssaldo = saldo;
    // No coup has been played, so nothing has been staked or won and the final balance equals the
    // start balance.
    erwartet.Stand.Endsaldo = saldo;
    erwartet.Stand.Verlustgrenze = verlustgrenze;
    // Label and setting keep the characters as typed, not the number read from them: after $1F4
    // both hold $1F4, while the Stand holds 500.
    erwartet.Anzeige.Label30 = text.toStdString();
    erwartet.Einstellung.Form2Edit1 = text.toStdString();
    QCOMPARE(d->spiel, erwartet);
}

void TstDialoge::eingabeAbgelehnt_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("meldung");

    const QString bereich = "Der Anfangssaldo muss zwischen -1000000000 und 1000000000 liegen.";
    QTest::newRow("keine Zahl") << "Form2" << "Edit1" << "abc" << "'abc' ist kein gültiger Integerwert.";
    QTest::newRow("leer") << "Form2" << "Edit1" << "" << "'' ist kein gültiger Integerwert.";
    // One more than the largest signed 32-bit number, so it already fails as an integer and gets
    // that message, not the one about the range.
    QTest::newRow("über 32 Bit") << "Form2" << "Edit1" << "2147483648"
                                    << "'2147483648' ist kein gültiger Integerwert.";
    // This row and the next lie one beyond the limits that anfangssaldoVorDemErstenCoup still
    // accepts.
    QTest::newRow("über dem Bereich") << "Form2" << "Edit1" << "1000000001" << bereich;
    QTest::newRow("unter dem Bereich") << "Form2" << "Edit1" << "-1000000001" << bereich;
    QTest::newRow("maximaler Verlust, keine Zahl") << "Form3" << "Edit2" << "1o0"
                                         << "'1o0' ist kein gültiger Integerwert.";
}

// A rejected text gets the program's message box and changes nothing; the
// dialog stays open with the text, the focus back in the field.
void TstDialoge::eingabeAbgelehnt()
{
    QFETCH(QString, dialog);
    QFETCH(QString, feld);
    QFETCH(QString, text);
    QFETCH(QString, meldung);

    QDialog& fenster = d->Dialog(dialog);
    auto* edit = Steuerelement<QLineEdit>(fenster, feld);
    const tarvello::Spiel vorher = d->spiel;
    Meldung gezeigt;
    QWidget* fokus = nullptr;
    const Bedienung bedienung = Bedienen(fenster, [&] {
        Eintippen(edit, text);
        // The click does not return until the message box is closed, so the box is answered by a
        // second, nested poll while the outer Bedienen is still inside its lambda.
        gezeigt = MeldungBeantworten([&] { Klicken(fenster, "Button1"); });
        // Read after the box has gone and before Bedienen closes the dialog, the only moment at
        // which the returned focus can be seen.
        fokus = fenster.focusWidget();
    });
    QVERIFY(bedienung.erschienen);

    QVERIFY(gezeigt.gezeigt);
    QCOMPARE(gezeigt.text, meldung);
    QCOMPARE(gezeigt.titel, QStringLiteral("tst_dialoge"));
    QCOMPARE(gezeigt.symbol, QMessageBox::Critical);
    QCOMPARE(gezeigt.knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(bedienung.offenGeblieben);
    QCOMPARE(fokus, edit);
    QCOMPARE(edit->text(), text);
    // Compared part by part, because the rejected text may remain in the Einstellung and the whole
    // Spiel need not be equal.
    QCOMPARE(d->spiel.Stand, vorher.Stand);
    QCOMPARE(d->spiel.Anzeige, vorher.Anzeige);
}

// Closed with its close box, the dialog keeps the new text as the setting
// without taking it as the balance; the next opening shows it again.
void TstDialoge::schliessfeldBehaeltDenText()
{
    auto* edit = Steuerelement<QLineEdit>(d->form2, "Edit1");
    const tarvello::Spielstand vorher = d->spiel.Stand;
    // The lambda types and presses nothing, so the dialog is still open when it ends and Bedienen
    // closes it, which plays the part of the close box.
    const Bedienung geschlossen = Bedienen(d->form2, [&] { Eintippen(edit, "750"); });
    QVERIFY(geschlossen.erschienen);
    QCOMPARE(d->spiel.Stand, vorher);
    QCOMPARE(d->spiel.Einstellung.Form2Edit1, "750");

    QString gezeigt;
    QString markiert;
    // Text and selection are read during the second opening, since it is the opening that selects
    // the text.
    const Bedienung wieder = Bedienen(d->form2, [&] {
        gezeigt = edit->text();
        markiert = edit->selectedText();
    });
    QVERIFY(wieder.erschienen);
    QCOMPARE(gezeigt, QStringLiteral("750"));
    QCOMPARE(markiert, QStringLiteral("750"));
}

// "OK" of the max-loss dialog sets the setting and the loss limit and asks
// the main window for the focus in its input field.
void TstDialoge::maxVerlust()
{
    const Bedienung bedienung = Bedienen(d->form3, [&] {
        Eintippen(Steuerelement<QLineEdit>(d->form3, "Edit2"), "150");
        Klicken(d->form3, "Button1");
    });
    QVERIFY(bedienung.erschienen);
    QVERIFY(!bedienung.offenGeblieben);
    QCOMPARE(d->spiel.Einstellung.Form3Edit2, "150");
    QCOMPARE(d->spiel.Stand.MaxVerlust, 150);
    // The start balance is still 1000, so the limit moves to 1000 - 150 = 850.
    QCOMPARE(d->spiel.Stand.Verlustgrenze, 850);
    QVERIFY(d->sitzung.FokusAbholen());
}

void TstDialoge::schliessenAendertNichts_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("button");
    QTest::newRow("Weiterspielen") << "Form4" << "Button2";
    QTest::newRow("Schließen") << "Form10" << "Button1";
    QTest::newRow("Spielen") << "Form7" << "Button1";
}

// These buttons close their dialog and leave the game and the main window.
void TstDialoge::schliessenAendertNichts()
{
    QFETCH(QString, dialog);
    QFETCH(QString, button);

    // Some coups are played first, with 5 falling twice, so that a button which reset the game
    // would show in the comparison; on a fresh game a reset could go unnoticed.
    for (const char* zahl : {"5", "17", "5"}) d->sitzung.Bestaetigen(zahl);
    const tarvello::Spiel vorher = d->spiel;
    QDialog& fenster = d->Dialog(dialog);
    const Bedienung bedienung = Bedienen(fenster, [&] { Klicken(fenster, button); });
    QVERIFY(bedienung.erschienen);
    QVERIFY(!bedienung.offenGeblieben);
    QVERIFY(d->hauptfenster.isVisible());
    QCOMPARE(d->spiel, vorher);
}

// "Beenden" closes the main window, then the dialog itself.
void TstDialoge::beendenSchliesstDasHauptfenster()
{
    // Starts as true, so that the test fails if the lambda never ran.
    bool hauptfensterOffen = true;
    const Bedienung bedienung = Bedienen(d->form4, [&] {
        Klicken(d->form4, "Button1");
        // Read straight after the click, to show that the main window is closed by the button and
        // not by something that follows the dialog.
        hauptfensterOffen = d->hauptfenster.isVisible();
    });
    QVERIFY(bedienung.erschienen);
    QVERIFY(!hauptfensterOffen);
    QVERIFY(!bedienung.offenGeblieben);
}

// The check boxes show the selection and change it at once.
void TstDialoge::spielauswahl()
{
    // Needs its own session, because the selection has to be set before the dialog is built: the
    // two checks after the construction show that the boxes take their ticks from the session.
    tarvello::Sitzung sitzung;
    sitzung.CheckBox2Click(false);
    sitzung.CheckBox1Click(true);
    const tarvello::Spiel& spiel = sitzung.Zustand();
    TForm7 form7(sitzung, nullptr);
    auto* checkBox1 = Steuerelement<QCheckBox>(form7, "CheckBox1");
    auto* checkBox2 = Steuerelement<QCheckBox>(form7, "CheckBox2");
    QVERIFY(checkBox1->isChecked());
    QVERIFY(!checkBox2->isChecked());

    // Both start as the opposite of what is expected, so a lambda that never ran cannot pass.
    bool favoriten = true;
    bool zweiDrittel = false;
    const Bedienung bedienung = Bedienen(form7, [&] {
        QTest::mouseClick(checkBox1, Qt::LeftButton);
        // Read while the dialog is still open, which proves that the click itself changes the
        // selection and no button is needed. The second box is switched with the space bar, to
        // cover the keyboard too.
        favoriten = spiel.Auswahl.Favoritenspiel;
        QTest::keyClick(checkBox2, Qt::Key_Space);
        zweiDrittel = spiel.Auswahl.ZweiDrittelGesetz;
    });
    QVERIFY(bedienung.erschienen);
    QVERIFY(!favoriten);
    QVERIFY(zweiDrittel);
    // The extra parentheses keep the macro from splitting the initializer at its comma.
    QCOMPARE(spiel.Auswahl, (tarvello::Spielauswahl{.ZweiDrittelGesetz = true, .Favoritenspiel = false}));
}

void TstDialoge::hauptfensterAnfangssaldo_data()
{
    QTest::addColumn<QList<int>>("zahlen");
    QTest::newRow("vor dem ersten Coup") << QList<int>{};
    QTest::newRow("nach einigen Coups") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
}

// From the menu: a rejected text leaves the window as it was and comes back at
// the next opening; corrected, it shows at once as the start balance, while
// the balance line waits for the next coup, which counts every stake and win
// since the start against the new start balance.
void TstDialoge::hauptfensterAnfangssaldo()
{
    QFETCH(QList<int>, zahlen);

    Hauptfenster h;
    h.Spielen(zahlen);
    const tarvello::Spiel vorher = h.spiel();
    const QString saldoVorher = h.Caption("Label36");
    // Makes sure that the second row has stakes to account for; with a Gesamteinsatz of 0 the
    // final balance below would simply be 500 and the subtraction would go untested.
    if (!zahlen.isEmpty())
        QVERIFY(vorher.Stand.Gesamteinsatz != 0);
    auto* edit = Steuerelement<QLineEdit>(*h.form().Form2(), "Edit1");
    auto* ok = Steuerelement<QPushButton>(*h.form().Form2(), "Button1");

    Meldung meldung;
    // Opened through the menu command instead of exec(), so the path from the main window to the
    // dialog is tested as well.
    const Bedienung abgelehnt = Bedienen(*h.form().Form2(), [&] {
        Eintippen(edit, "5oo");
        meldung = MeldungBeantworten([&] { QTest::mouseClick(ok, Qt::LeftButton); });
    }, h.Menue("Anfangssaldoeingeben1"));
    QVERIFY(abgelehnt.erschienen);
    QVERIFY(meldung.gezeigt);
    QCOMPARE(h.Caption("Label30"), QStringLiteral("1000"));
    QCOMPARE(h.spiel().Stand, vorher.Stand);

    QString wiedergezeigt;
    const Bedienung bedienung = Bedienen(*h.form().Form2(), [&] {
        // Must be read before Eintippen replaces it: it shows that the rejected text survived the
        // closing of the dialog.
        wiedergezeigt = edit->text();
        Eintippen(edit, "500");
        QTest::mouseClick(ok, Qt::LeftButton);
    }, h.Menue("Anfangssaldoeingeben1"));
    QVERIFY(bedienung.erschienen);
    QVERIFY(!bedienung.offenGeblieben);
    QCOMPARE(wiedergezeigt, QStringLiteral("5oo"));
    QCOMPARE(h.Caption("Label30"), QStringLiteral("500"));
    // The caption still shows the old balance although the Endsaldo in the Stand has already
    // changed, as the next checks show.
    QCOMPARE(h.Caption("Label36"), saldoVorher);

    tarvello::Spielstand erwartet = vorher.Stand;
    erwartet.Anfangssaldo = 500;
    // Gesamteinsatz is subtracted from the new start balance: if it stood at 20, the final balance
    // would be 500 - 20 = 480.
    erwartet.Endsaldo = 500 - vorher.Stand.Gesamteinsatz;
    // The start balance falls from 1000 to 500, and the limit falls by the same 500; without any
    // coup it goes from 900 to 400.
    erwartet.Verlustgrenze = vorher.Stand.Verlustgrenze - 500;
    QCOMPARE(h.spiel().Stand, erwartet);
    QCOMPARE(h.spiel().Anzeige.Feldmarken, vorher.Anzeige.Feldmarken);

    h.Spielen({36});
    QCOMPARE(h.Caption("Label30"), QStringLiteral("500"));
    // Gesamteinsatz is read after the coup, so whatever the 36 cost or won is already in it.
    QCOMPARE(h.Caption("Label36"), QString::number(500 - h.spiel().Stand.Gesamteinsatz));
}

void TstDialoge::hauptfensterUnveraendert_data()
{
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("button");
    QTest::newRow("Weiterspielen") << "Beenden1" << "Form4" << "Button2";
    QTest::newRow("Info") << "Info1" << "Form10" << "Button1";
}

// Neither answer resets the game in progress or closes the window.
void TstDialoge::hauptfensterUnveraendert()
{
    QFETCH(QString, befehl);
    QFETCH(QString, dialog);
    QFETCH(QString, button);

    Hauptfenster h;
    h.Spielen({1, 2, 3, 4, 5, 6, 7});
    const tarvello::Spiel vorher = h.spiel();
    // The captions are kept beside the state, since a label could change on the screen while the
    // Spiel stays equal.
    const QStringList captions{h.Caption("Label30"), h.Caption("Label36"), h.Caption("Label99")};

    // Searched from the form itself, because Element looks only inside the central widget and
    // would not find a dialog.
    QDialog& fenster = *Steuerelement<QDialog>(h.form(), dialog);
    const Bedienung bedienung = Bedienen(fenster, [&] { Klicken(fenster, button); }, h.Menue(befehl));
    QVERIFY(bedienung.erschienen);
    QVERIFY(!bedienung.offenGeblieben);
    QVERIFY(h.form().isVisible());
    QCOMPARE(h.spiel(), vorher);
    QCOMPARE((QStringList{h.Caption("Label30"), h.Caption("Label36"), h.Caption("Label99")}), captions);
}

// "Beenden" in the quit confirmation closes the main window, which ends the
// program.
void TstDialoge::hauptfensterBeenden()
{
    Hauptfenster h;
    TForm4& form4 = *h.form().Form4();
    const Bedienung bedienung = Bedienen(form4, [&] { Klicken(form4, "Button1"); }, h.Menue("Beenden1"));
    QVERIFY(bedienung.erschienen);
    QVERIFY(!bedienung.offenGeblieben);
    // Closing only hides the window; the form is a member of h and still exists, so it can be
    // asked.
    QVERIFY(!h.form().isVisible());
}

void TstDialoge::hauptfensterFavoritenspiel_data()
{
    QTest::addColumn<bool>("angekreuzt");
    QTest::newRow("Favoritenspiel angekreuzt") << true;
    QTest::newRow("Voreinstellung") << false;
}

// Ticked between two spins, the favourites game marks the next spin's
// favourite: 17 has fallen twice.
void TstDialoge::hauptfensterFavoritenspiel()
{
    QFETCH(bool, angekreuzt);

    Hauptfenster h;
    // 17 falls once before the choice is made and once after it, so only the later spin makes it
    // the favourite, and the tick has to take effect in a game under way.
    h.Spielen({17, 4});
    if (angekreuzt) {
        TForm7& form7 = *h.form().Form7();
        const Bedienung bedienung = Bedienen(form7, [&] {
            Klicken(form7, "CheckBox1");
            Klicken(form7, "Button1");
        });
        QVERIFY(bedienung.erschienen);
        QVERIFY(!bedienung.offenGeblieben);
    }
    h.Spielen({17});
    // Label57 is the cell of 17, since 40 + 17 = 57. In the row without the tick the same spins
    // must leave it hidden, so the mark comes from the selection and not from the numbers alone.
    QCOMPARE(h.Element("Label57")->isVisible(), angekreuzt);
}

// Supplies main() with a QApplication and runs the slots of the class. The moc output is included
// after it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TstDialoge)
#include "tst_dialoge.moc"
