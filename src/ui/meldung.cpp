/*
 * Shows an error in a modal box, captioned from the executable's path, and returns once the user
 * has closed it.
 */
#include "ui/meldung.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

#include "core/programmtitel.h"

void Fehlermeldung(QWidget* parent, const std::string& meldung)
{
    const std::string pfad = QCoreApplication::applicationFilePath().toStdString();
    const QString titel = QString::fromStdString(tarvello::Programmtitel(pfad));
    QMessageBox::critical(parent, titel, QString::fromStdString(meldung));
}
