/*
 * Keeps a page's form values in the settings under the page's name and shows its errors.
 */
#include "auswertung/seite.h"

#include <QMessageBox>

#include "auswertung/einstellungen.h"

namespace tarvello::auswertung {

Seite::Seite(QWidget* eltern) : QWidget(eltern) {}

// Name() is pure virtual in Seite, so only a derived page's constructor can call this.
void Seite::EinstellungenLesen() { werte_.Lesen(Name()); }

void Seite::EinstellungenSchreiben() const { werte_.Schreiben(Name()); }

void Seite::Fehler(const QString& meldung)
{
    QMessageBox::critical(this, QString::fromUtf8(Fenstertitel), meldung);
}

}  // namespace tarvello::auswertung
