/*
 * Keeps a list of settings, each with a function that fetches the form's value and one that sets
 * it. The Merken overloads for fields and combo boxes reduce to the general one, and Lesen and
 * Schreiben then walk the list in the order of registration.
 */
#include "auswertung/formularwerte.h"

#include <QComboBox>
#include <QSettings>

#include "auswertung/formularfeld.h"

namespace tarvello::auswertung {

void Formularwerte::Merken(Einstellung einstellung, std::function<QVariant()> holen,
                           std::function<void(const QVariant&)> setzen)
{
    werte_.push_back({std::move(einstellung), std::move(holen), std::move(setzen)});
}

void Formularwerte::Merken(Formularfeld* feld)
{
    // Both functions hold the bare pointer, so the field must outlive every later Lesen and
    // Schreiben.
    Merken(feld->AlsEinstellung(), [feld] { return QVariant(feld->text()); },
           [feld](const QVariant& wert) { feld->setText(wert.toString()); });
}

void Formularwerte::Merken(const QString& schluessel, QComboBox* feld)
{
    // The item selected at this moment becomes the default, so the box has to be filled and preset
    // before it is registered. A value is valid only if findData finds an item carrying it.
    Merken({schluessel, feld->currentData(), [feld](const QVariant& wert) { return feld->findData(wert) >= 0; }},
           [feld] { return feld->currentData(); },
           [feld](const QVariant& wert) { feld->setCurrentIndex(feld->findData(wert)); });
}

void Formularwerte::Lesen(const QString& gruppe) const
{
    const QSettings einstellungen;
    for (const Wert& wert : werte_) wert.Setzen(wert.Art.Lesen(einstellungen, gruppe));
}

void Formularwerte::Schreiben(const QString& gruppe) const
{
    QSettings einstellungen;
    for (const Wert& wert : werte_) wert.Art.Schreiben(einstellungen, gruppe, wert.Holen());
}

}  // namespace tarvello::auswertung
