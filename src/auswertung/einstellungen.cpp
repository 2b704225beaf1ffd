/*
 * Puts a file in front once, removing its earlier entries before the length is cut.
 */
#include "auswertung/einstellungen.h"

namespace tarvello::auswertung {

QStringList ZuletztMit(QStringList liste, const QString& datei)
{
    liste.removeAll(datei);
    liste.prepend(datei);
    while (liste.size() > ZuletztHoechstens) liste.removeLast();
    return liste;
}

}  // namespace tarvello::auswertung
