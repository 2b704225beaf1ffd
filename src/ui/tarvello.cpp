#include "ui/tarvello.h"

#include <initializer_list>

#include <QAction>
#include <QDate>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWindow>

#include "ui/brett.h"
#include "ui/fensterbau.h"
#include "ui/meldung.h"
#include "ui/unit10.h"
#include "ui/unit2.h"
#include "ui/unit3.h"
#include "ui/unit4.h"
#include "ui/unit7.h"
#include "ui/wertlabel.h"

using namespace fensterbau;

namespace {

QColor Farbwert(tarvello::Farbe farbe, const QPalette& palette)
{
    switch (farbe) {
    case tarvello::Farbe::clRed: return clRed;
    case tarvello::Farbe::clBlack: return clBlack;
    case tarvello::Farbe::clLime: return clLime;
    case tarvello::Farbe::clWindowText: break;
    }
    return palette.color(QPalette::WindowText);
}

// One line of the money panel: caption, value and unit.
struct Geldzeilenplan {
    const char* Beschriftung;
    const char* Text;
    const char* Wert;
    QRect Wertfeld;
    const char* Einheit;
    int EinheitLinks;
};

Wertlabel* Geldzeile(QWidget* panel, const Geldzeilenplan& zeile)
{
    const int oben = zeile.Wertfeld.y();
    Beschriftung(panel, zeile.Beschriftung, zeile.Text, QPoint{8, oben});
    Beschriftung(panel, zeile.Einheit, "Stücke", QPoint{zeile.EinheitLinks, oben});
    // Created last, so that a value grown to the left lies over its caption.
    return new Wertlabel(panel, zeile.Wert, zeile.Wertfeld, Qt::AlignRight | Qt::AlignVCenter);
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    FensterEinrichten();
    auto* flaeche = new QWidget(this);
    setCentralWidget(flaeche);
    EingabeAnlegen(flaeche);
    PermanenzanzeigeAnlegen(flaeche);
    panel4_ = new Brett(flaeche);
    connect(panel4_, &Brett::Geklickt, this, &TForm1::Panel4Click);
    HerstellerAnlegen(flaeche);
    GeldanzeigeAnlegen(flaeche);
    label80_ = Beschriftung(flaeche, "Label80", QString(), QPoint{72, 536});
    MenueAnlegen();
    TabfolgeSetzen();
    // The menu bar's height depends on its font: the controls get their
    // 191 x 569 pixels below it.
    resize(191, 569 + menuBar()->sizeHint().height());
    move(303, 46);
    DialogeAnlegen();
    Auffrischen();
}

void TForm1::FormActivate()
{
    if (spiel().Aktiviert) return;
    const QString heute = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    // The settings texts are still their defaults at start; should one not
    // convert, the window reports it rather than ending the program.
    const tarvello::Ergebnis& ergebnis = sitzung_.FormActivate(heute.toStdString());
    if (!ergebnis.Angenommen) Fehlermeldung(this, ergebnis.Meldung);
    Auffrischen();
    activateWindow();
    Edit1Fokussieren();
}

void TForm1::Auffrischen()
{
    const tarvello::Steuerelemente& anzeige = spiel().Anzeige;
    panel4_->Anzeigen(anzeige.Feldmarken, Text(anzeige.Label99.Text()));
    PermanenzanzeigeZeichnen(anzeige);
    label30_->Anzeigen(Text(anzeige.Label30));
    label32_->Anzeigen(Text(anzeige.Label32.Text()));
    label36_->Anzeigen(Text(anzeige.Label36.Text()));
    label39_->Anzeigen(Text(anzeige.Label39.Text()));
    label80_->setText(Text(anzeige.Label80));
    label80_->adjustSize();
    button4_->setText(Text(anzeige.Button4));
    Edit1Zeichnen(Text(anzeige.Edit1));
    if (sitzung_.FokusAbholen()) Edit1Fokussieren();
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // Enter reaches the window from the input field, which lets it through.
    // "Vordergrund", "Hintergrund" and "Falscheingabe" take it themselves.
    if (IstEnterOhneUmschalttasten(event)) {
        Button1Click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool TForm1::eventFilter(QObject* objekt, QEvent* event)
{
    if (objekt == button1_ && event->type() == QEvent::KeyPress)
        return Button1Taste(static_cast<QKeyEvent*>(event));
    return QMainWindow::eventFilter(objekt, event);
}

// The field holds the game's input text: every change goes to the game.
void TForm1::Edit1Change(const QString& text)
{
    sitzung_.Edit1(text.toStdString());
}

void TForm1::Button1Click()
{
    const tarvello::Ergebnis& ergebnis = sitzung_.Button1Click();
    if (!ergebnis.Angenommen) {
        // The rejected entry changed nothing; it stays in the field, selected,
        // for correction. Without a window manager nothing gives the window
        // back its activation after the box closes.
        Fehlermeldung(this, ergebnis.Meldung);
        activateWindow();
        Edit1Fokussieren();
        return;
    }
    Auffrischen();
}

void TForm1::Button2Click()
{
    ImVordergrund(true);
}

void TForm1::Button3Click()
{
    ImVordergrund(false);
}

void TForm1::Button4Click()
{
    sitzung_.Button4Click();
    Auffrischen();
}

// Clicks on the bare board move the focus to the input field.
void TForm1::Panel4Click()
{
    sitzung_.Panel4Click();
    Auffrischen();
}

void TForm1::Anfangssaldoeingeben1Click()
{
    Form2()->exec();
}

void TForm1::Beenden1Click()
{
    Form4()->exec();
}

void TForm1::Info1Click()
{
    Form10()->exec();
}

void TForm1::FensterEinrichten()
{
    setObjectName("Form1");
    setWindowTitle("tar-vello Vers. 1.1");
    // A close box and a system menu, but no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFont(Fensterschrift());
}

void TForm1::EingabeAnlegen(QWidget* flaeche)
{
    Beschriftung(flaeche, "Label1", "Eingabe", QPoint{8, 12}, Schnitt::fett);

    edit1_ = Eingabefeld(flaeche, "Edit1", {59, 8, 33, 21});
    connect(edit1_, &QLineEdit::textChanged, this, &TForm1::Edit1Change);

    // OK is the window's default button. It must not be auto-default: such a
    // button outside a dialog loses its default role when the focus leaves it.
    button1_ = Knopf(flaeche, "Button1", "OK", {104, 8, 71, 21}, AutoDefault::aus);
    button1_->setDefault(true);
    button1_->installEventFilter(this);
    connect(button1_, &QPushButton::clicked, this, &TForm1::Button1Click);

    // Auto-default: Enter on it runs it, not OK.
    button4_ = Knopf(flaeche, "Button4", QString(), {8, 32, 169, 25}, AutoDefault::an);
    connect(button4_, &QPushButton::clicked, this, &TForm1::Button4Click);
}

void TForm1::PermanenzanzeigeAnlegen(QWidget* flaeche)
{
    QFrame* panel1 = Panel(flaeche, "Panel1", {8, 64, 49, 209});
    for (int i = 0; i < static_cast<int>(permanenzanzeige_.size()); ++i) {
        QLabel* zelle = Zelle(panel1, QString("Label%1").arg(i + 2), QString(), {8, 8 + 16 * i, 33, 13});
        Fett(zelle);
        permanenzanzeige_[i] = zelle;
    }
}

void TForm1::HerstellerAnlegen(QWidget* flaeche)
{
    Schriftfarbe(Beschriftung(flaeche, "Label77", "Quillmar", QPoint{11, 304}, Schnitt::fett), clGreen);
    Schriftfarbe(Beschriftung(flaeche, "Label78", "Software", QPoint{11, 320}), clGreen);
    Schriftfarbe(Beschriftung(flaeche, "Label79", "Brenlo", QPoint{19, 336}), clGreen);
}

void TForm1::GeldanzeigeAnlegen(QWidget* flaeche)
{
    QFrame* panel3 = Panel(flaeche, "Panel3", {8, 416, 169, 113});
    // Caption, value and unit of each line.
    label30_ = Geldzeile(panel3, {"Label28", "Anfangssaldo:", "Label30", {75, 8, 46, 13}, "Label29", 128});
    label32_ = Geldzeile(panel3, {"Label16", "Einsatz Coup:", "Label32", {75, 24, 46, 13}, "Label33", 127});
    label39_ = Geldzeile(panel3, {"Label24", "Gewinn:", "Label39", {75, 40, 46, 13}, "Label38", 127});
    label36_ = Geldzeile(panel3, {"Label34", "Saldo Neu:", "Label36", {88, 56, 33, 13}, "Label35", 127});

    // Auto-default: Enter on them runs them, not OK.
    button2_ = Knopf(panel3, "Button2", "Vordergrund", {8, 80, 75, 25}, AutoDefault::an);
    button3_ = Knopf(panel3, "Button3", "Hintergrund", {88, 80, 75, 25}, AutoDefault::an);
    connect(button2_, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(button3_, &QPushButton::clicked, this, &TForm1::Button3Click);
}

void TForm1::MenueAnlegen()
{
    QMenuBar* leiste = menuBar();
    leiste->setObjectName("MainMenu1");
    leiste->setNativeMenuBar(false);

    QMenu* datei = leiste->addMenu("Datei");
    datei->setObjectName("Datei1");
    datei->menuAction()->setObjectName("Datei1");
    QAction* anfangssaldo = datei->addAction("1. Anfangssaldo eingeben");
    anfangssaldo->setObjectName("Anfangssaldoeingeben1");
    connect(anfangssaldo, &QAction::triggered, this, &TForm1::Anfangssaldoeingeben1Click);
    QAction* beenden = datei->addAction("Beenden");
    beenden->setObjectName("Beenden1");
    connect(beenden, &QAction::triggered, this, &TForm1::Beenden1Click);

    // A blank item without a command.
    leiste->addAction(" ")->setObjectName("N1");

    QAction* info = leiste->addAction("Info");
    info->setObjectName("Info1");
    connect(info, &QAction::triggered, this, &TForm1::Info1Click);
}

void TForm1::DialogeAnlegen()
{
    form2_ = new TForm2(sitzung_, this);
    form3_ = new TForm3(sitzung_, this);
    form4_ = new TForm4(this);
    form7_ = new TForm7(sitzung_, this);
    form10_ = new TForm10(this);
    // A dialog's command may have changed the game, or asked for the focus.
    for (QDialog* dialog : std::initializer_list<QDialog*>{form2_, form3_, form4_, form7_, form10_})
        connect(dialog, &QDialog::finished, this, &TForm1::Auffrischen);
}

void TForm1::TabfolgeSetzen()
{
    setTabOrder(edit1_, button1_);
    setTabOrder(button1_, button2_);
    setTabOrder(button2_, button3_);
    setTabOrder(button3_, button4_);
}

void TForm1::PermanenzanzeigeZeichnen(const tarvello::Steuerelemente& anzeige)
{
    for (std::size_t i = 0; i < permanenzanzeige_.size(); ++i) {
        const tarvello::Permanenzzelle& zelle = anzeige.Permanenzanzeige[i];
        permanenzanzeige_[i]->setText(Text(zelle.Caption.Text()));
        Schriftfarbe(permanenzanzeige_[i], Farbwert(zelle.Schriftfarbe, palette()));
    }
}

// Only a changed text is set, so the caret and the selection stay put.
void TForm1::Edit1Zeichnen(const QString& text)
{
    if (edit1_->text() != text) edit1_->setText(text);
}

// The focus moves into the field with its whole text selected, so that the
// next number typed replaces it. The focus may already be there (after Enter
// in the field), so the text is selected explicitly.
void TForm1::Edit1Fokussieren()
{
    edit1_->setFocus(Qt::TabFocusReason);
    edit1_->selectAll();
}

// Stay on top through the native window: changing the widget's own flags
// would hide the window and could move it.
void TForm1::ImVordergrund(bool an)
{
    if (QWindow* fenster = windowHandle())
        fenster->setFlag(Qt::WindowStaysOnTopHint, an);
    else
        setWindowFlag(Qt::WindowStaysOnTopHint, an);  // takes effect when first shown
}

// OK is the default button: Enter on it confirms as Enter in the field does,
// and with Shift, Ctrl or Alt it confirms nothing here either.
bool TForm1::Button1Taste(const QKeyEvent* event)
{
    if (!IstEnter(event)) return false;
    if (IstEnterOhneUmschalttasten(event)) Button1Click();
    return true;
}
