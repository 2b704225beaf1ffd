#pragma once

#include <QStringList>
#include <string_view>

namespace tarvello::auswertung {

// The German help of `tarvello-auswertung --help`.
extern const std::string_view Hilfe;

// True when the arguments ask for the help (-h, --help) before a "--".
bool HilfeVerlangt(int argc, const char* const* argv);

// The files named after the program's name, once Qt has taken its own
// options; "--" ends the options. An option the program does not know is
// returned in `unbekannt`.
QStringList Dateien(const QStringList& argumente, QString& unbekannt);

// True when the arguments ask for the handbook alone (--handbuch) before a
// "--": the desktop entries' action "Handbuch".
bool HandbuchVerlangt(const QStringList& argumente);

}  // namespace tarvello::auswertung
