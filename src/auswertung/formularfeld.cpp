/*
 * Holds a line edit together with its settings key, default and check, and builds the checks forms
 * commonly use. Text runs the check on the current text whenever a run reads the field, while
 * AlsEinstellung wraps the same check as a yes/no answer for stored values.
 */
#include "auswertung/formularfeld.h"

#include "backtest/vorspann.h"
#include "rahmen/werkzeugfehler.h"

namespace tarvello::auswertung {

Formularfeld::Formularfeld(const QString& name, const QString& schluessel, const QString& vorgabe, Pruefung pruefung,
                           const QString& platzhalter, QWidget* eltern)
    : QLineEdit(vorgabe, eltern), schluessel_(schluessel), vorgabe_(vorgabe), pruefung_(std::move(pruefung))
{
    setAccessibleName(name);
    setPlaceholderText(platzhalter);
}

std::string Formularfeld::Text() const
{
    // One converted copy is both checked and returned, so the caller gets exactly the text that
    // passed.
    std::string wert = text().toStdString();
    pruefung_(accessibleName().toStdString(), wert);
    return wert;
}

Einstellung Formularfeld::AlsEinstellung() const
{
    // Name and check are captured by value, so the setting does not refer back to the widget.
    return {schluessel_, vorgabe_, [name = accessibleName().toStdString(), pruefung = pruefung_](const QVariant& wert) {
                try {
                    pruefung(name, wert.toString().toStdString());
                    return true;
                } catch (const rahmen::Werkzeugfehler&) {
                    // Only a Werkzeugfehler counts as a refusal; any other exception passes
                    // through to the caller.
                    return false;
                }
            }};
}

// Wraps a check so that empty text never reaches it: "" is accepted at once, while "0" still goes
// to the inner check.
Formularfeld::Pruefung LeerOder(Formularfeld::Pruefung pruefung)
{
    return [pruefung = std::move(pruefung)](std::string_view name, std::string_view text) {
        if (!text.empty()) pruefung(name, text);
    };
}

Formularfeld::Pruefung Anfangssaldotext()
{
    return [](std::string_view name, std::string_view text) { backtest::AnfangssaldoPruefen(name, text); };
}

Formularfeld::Pruefung MaxVerlusttext()
{
    return [](std::string_view name, std::string_view text) { backtest::MaxVerlustPruefen(name, text); };
}

}  // namespace tarvello::auswertung
