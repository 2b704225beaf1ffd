#pragma once

#include <QStringList>
#include <memory>

#include "auswertung/ergebnisseite.h"
#include "auswertung/laufformular.h"
#include "auswertung/systemformular.h"
#include "auswertung/vergleichsbefund.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace tarvello::auswertung {

class Vergleichsmodell;

// The Vergleich page: variants of the system's settings (games, start
// balance, maximum loss, session stops), each added from the fields to a
// list and removable from it, played on the same spins by "Starten" with
// the options common to all; what was played, the variants' figures side
// by side, their paired differences to the first with the text report's
// paragraphs and verdicts under them, and the chart of their medians and
// bands.
class Vergleichsseite : public Ergebnisseite<Vergleichsbefund> {
    Q_OBJECT
public:
    explicit Vergleichsseite(QWidget* eltern = nullptr);

    // A variant from the variant fields, checked as tarvello-sim checks
    // --variante; false (message box) when a value is refused or the list
    // is full.
    bool Hinzufuegen();
    // Removes the variant selected in the list.
    void Entfernen();
    // The variants in the list, as --variante takes them.
    QStringList Varianten() const;
    void VariantenSetzen(const QStringList& varianten);

    const Vergleichsmodell& Variantentabelle() const { return *varianten_; }
    const Vergleichsmodell& Differenzentabelle() const { return *differenzen_; }
    // What the comparison shown played, as its report's head.
    QString Kopf() const;
    // The line above the verdicts with a verdict per variant, and the
    // paragraphs under the differences; a line each.
    QString Urteile() const;
    QString Hinweise() const;

protected:
    // The form's values and the list, of at least two variants.
    Vergleichsvorhaben Lesen() const override;
    void Darstellen(const Vergleichsbefund& befund) override;

private:
    QWidget* Variantenwahl();
    QWidget* Berichtsteil();

    Laufformular laufformular_;
    Systemformular einstellungen_{Systemformular::Stopps::Mit};
    QListWidget* liste_;
    QLabel* kopf_;
    QPlainTextEdit* texte_;
    Vergleichsmodell* varianten_;
    Vergleichsmodell* differenzen_;
};

}  // namespace tarvello::auswertung
