#include "auswertung/einstellung.h"

#include <QSettings>

namespace tarvello::auswertung {
namespace {

QString Pfad(const QString& gruppe, const QString& schluessel)
{
    return gruppe.isEmpty() ? schluessel : gruppe + QLatin1Char('/') + schluessel;
}

}  // namespace

QVariant Einstellung::Lesen(const QSettings& einstellungen, const QString& gruppe) const
{
    QVariant wert = einstellungen.value(Pfad(gruppe, Schluessel));
    // The file keeps most values as text: a number or a list is whatever
    // converts back to the default's type.
    if (!wert.isValid() || !wert.convert(Vorgabe.metaType())) return Vorgabe;
    if (Gilt && !Gilt(wert)) return Vorgabe;
    return wert;
}

void Einstellung::Schreiben(QSettings& einstellungen, const QString& gruppe, const QVariant& wert) const
{
    einstellungen.setValue(Pfad(gruppe, Schluessel), wert);
}

}  // namespace tarvello::auswertung
