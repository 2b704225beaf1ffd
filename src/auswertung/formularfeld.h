#pragma once

#include <QLineEdit>
#include <QString>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "auswertung/einstellung.h"
#include "rahmen/ganzzahlwert.h"

namespace tarvello::auswertung {

// A text field of a form that a run reads, declared once: its name (for
// screen readers and for the messages about its value), its key in the
// settings file, its default, and the check that refuses a value with the
// command-line programs' own message. A run and the settings file check it
// alike, so that a form never opens with a value its run would refuse.
class Formularfeld : public QLineEdit {
    Q_OBJECT
public:
    // Throws rahmen::Werkzeugfehler "NAME: …" for a text the field refuses.
    using Pruefung = std::function<void(std::string_view name, std::string_view text)>;

    Formularfeld(const QString& name, const QString& schluessel, const QString& vorgabe, Pruefung pruefung,
                 const QString& platzhalter = {}, QWidget* eltern = nullptr);

    // The text, checked: throws as the check does.
    std::string Text() const;
    // The whole number of the field, checked by its own bounds.
    template <typename Zahl>
    Zahl Zahlwert() const
    {
        return rahmen::GanzzahlLesen<Zahl>(accessibleName().toStdString(), Text(), std::numeric_limits<Zahl>::min(),
                                           std::numeric_limits<Zahl>::max());
    }
    bool Leer() const { return text().isEmpty(); }

    Einstellung AlsEinstellung() const;

private:
    QString schluessel_;
    QString vorgabe_;
    Pruefung pruefung_;
};

// The checks of the usual fields.

// A whole number within [kleinste, groesste], as tarvello-sim checks its
// options.
template <typename Zahl>
Formularfeld::Pruefung Ganzzahl(Zahl kleinste, Zahl groesste)
{
    return [kleinste, groesste](std::string_view name, std::string_view text) {
        rahmen::GanzzahlLesen<Zahl>(name, text, kleinste, groesste);
    };
}
// Empty, or what `pruefung` takes.
Formularfeld::Pruefung LeerOder(Formularfeld::Pruefung pruefung);
// What the start-balance dialog takes.
Formularfeld::Pruefung Anfangssaldotext();
// What the max-loss dialog ("Gewinn + Verlust") takes.
Formularfeld::Pruefung MaxVerlusttext();

}  // namespace tarvello::auswertung
