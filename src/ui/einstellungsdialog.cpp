#include "ui/einstellungsdialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/eingabefehler.h"
#include "core/spiel.h"
#include "ui/meldung.h"

Einstellungsdialog::Einstellungsdialog(tarvello::Spiel& spiel, Einstellung einstellung, Befehl okBefehl,
                                       QWidget* parent, const QString& name, const QString& caption,
                                       const QRect& fenster, Qt::WindowFlags rahmen)
    : Dialogfenster(parent, name, caption, fenster, rahmen), spiel_(spiel), einstellung_(einstellung),
      okBefehl_(okBefehl)
{
}

void Einstellungsdialog::Verbinden(QLineEdit* feld, QPushButton* ok)
{
    feld_ = feld;
    feld_->setText(QString::fromStdString(Text()));
    connect(feld_, &QLineEdit::textChanged, this, [this](const QString& text) { Text() = text.toStdString(); });
    connect(ok, &QPushButton::clicked, this, &Einstellungsdialog::Button1Click);
}

void Einstellungsdialog::showEvent(QShowEvent* event)
{
    Dialogfenster::showEvent(event);
    feld_->setText(QString::fromStdString(Text()));
    FormActivate();
}

std::string& Einstellungsdialog::Text() const
{
    return spiel_.Einstellung.*einstellung_;
}

// Each time the dialog comes up, the field takes the focus with its text
// selected, so that typing replaces it.
void Einstellungsdialog::FormActivate()
{
    feld_->setFocus(Qt::ActiveWindowFocusReason);
    feld_->selectAll();
}

void Einstellungsdialog::Button1Click()
{
    try {
        okBefehl_(spiel_);
    } catch (const tarvello::Eingabefehler& fehler) {
        Fehlermeldung(this, fehler);
        // The dialog stays open with the rejected text for the correction.
        activateWindow();
        FormActivate();
        return;
    }
    accept();
}
