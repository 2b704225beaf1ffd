#include "ui/einstellungsdialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "ui/meldung.h"

Einstellungsdialog::Einstellungsdialog(tarvello::Sitzung& sitzung, Einstellung einstellung, QWidget* parent,
                                       const QString& name, const QString& caption, const QRect& fenster,
                                       Qt::WindowFlags rahmen)
    : Dialogfenster(parent, name, caption, fenster, rahmen), sitzung_(sitzung), einstellung_(einstellung)
{
}

void Einstellungsdialog::Verbinden(QLineEdit* feld, QPushButton* ok)
{
    feld_ = feld;
    feld_->setText(QString::fromStdString(Text()));
    connect(feld_, &QLineEdit::textChanged, this,
            [this](const QString& text) { (sitzung_.*einstellung_.Tippen)(text.toStdString()); });
    connect(ok, &QPushButton::clicked, this, &Einstellungsdialog::Button1Click);
}

void Einstellungsdialog::showEvent(QShowEvent* event)
{
    Dialogfenster::showEvent(event);
    feld_->setText(QString::fromStdString(Text()));
    FormActivate();
}

const std::string& Einstellungsdialog::Text() const
{
    return sitzung_.Zustand().Einstellung.*einstellung_.Text;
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
    const tarvello::Ergebnis& ergebnis = (sitzung_.*einstellung_.Ok)();
    if (!ergebnis.Angenommen) {
        Fehlermeldung(this, ergebnis.Meldung);
        // The dialog stays open with the rejected text for the correction.
        activateWindow();
        FormActivate();
        return;
    }
    accept();
}
