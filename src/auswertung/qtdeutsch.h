#pragma once

class QCoreApplication;

namespace tarvello::auswertung {

// Qt's own words in German, as the window's are: the file dialogs
// ("Dateiname:"), the standard buttons ("Abbrechen", "Speichern"), the
// context menus of the fields. Qt's translations are Debian's
// (qt6-translations-l10n) where Qt's own lie, on Windows those shipped in
// translations/ beside the program. False when there are none: Qt then
// speaks English, and the program works all the same.
bool QtDeutschLaden(QCoreApplication& anwendung);

}  // namespace tarvello::auswertung
