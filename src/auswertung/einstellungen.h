#pragma once

#include <QString>
#include <QStringList>

namespace tarvello::auswertung {

// The names under which the program keeps its settings; main sets them on
// the application, a test points QSettings at a folder of its own.
inline constexpr const char* Organisation = "Tarvello";
inline constexpr const char* Anwendung = "tarvello-auswertung";
inline constexpr const char* Fenstertitel = "Tarvello Auswertung";

// How many files Datei → "Zuletzt geöffnet" lists.
inline constexpr int ZuletztHoechstens = 6;

// The recent files, newest first, with `datei` put in front.
QStringList ZuletztMit(QStringList liste, const QString& datei);

}  // namespace tarvello::auswertung
