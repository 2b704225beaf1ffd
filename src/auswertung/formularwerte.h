#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

#include "auswertung/einstellung.h"

class QComboBox;

namespace tarvello::auswertung {

class Formularfeld;

// The values of a page's form that the settings file keeps between runs:
// each field is named once with its setting, and the page reads and writes
// all of them through that list.
class Formularwerte {
public:
    // A value the page holds its own way (a list of variants).
    void Merken(Einstellung einstellung, std::function<QVariant()> holen,
                std::function<void(const QVariant&)> setzen);
    // A text field with the setting it declares.
    void Merken(Formularfeld* feld);
    // A choice by its item's data; a value that is no item's is refused.
    void Merken(const QString& schluessel, QComboBox* feld);

    void Lesen(const QString& gruppe) const;
    void Schreiben(const QString& gruppe) const;

private:
    struct Wert {
        Einstellung Art;
        std::function<QVariant()> Holen;
        std::function<void(const QVariant&)> Setzen;
    };
    std::vector<Wert> werte_;
};

}  // namespace tarvello::auswertung
