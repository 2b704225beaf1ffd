#pragma once

#include <QStringList>
#include <memory>

#include "auswertung/lauf.h"
#include "auswertung/laufformular.h"
#include "auswertung/seite.h"
#include "auswertung/systemformular.h"
#include "auswertung/vergleichsbefund.h"
#include "auswertung/vergleichsdiagrammfeld.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tarvello::auswertung {

class Laufleiste;
class Vergleichsmodell;

// The Vergleich page: variants of the system's settings (games, start
// balance, session stops), each added from the fields to a list and
// removable from it, played on the same spins by "Starten" with the
// options common to all; what was played, the variants' figures side by
// side, their paired differences to the first, and the chart of their
// medians and bands.
class Vergleichsseite : public Seite {
    Q_OBJECT
public:
    explicit Vergleichsseite(QWidget* eltern = nullptr);
    ~Vergleichsseite() override;

    QString Name() const override { return QStringLiteral("vergleich"); }
    QString Reitertext() const override { return QStringLiteral("&Vergleich"); }
    bool HatErgebnis() const override { return befund_ != nullptr; }
    bool Laeuft() const override { return lauf_->Laeuft(); }
    Vergleichsdiagrammfeld& Diagramm() const override { return *diagramm_; }
    QString Dateistamm() const override;
    QByteArray BerichtAlsCsv() const override;
    Protokollauftrag Protokoll() const override;

    // A variant from the variant fields, checked as tarvello-sim checks
    // --variante; false (message box) when a value is refused or the list
    // is full.
    bool Hinzufuegen();
    // Removes the variant selected in the list.
    void Entfernen();
    // The variants in the list, as --variante takes them.
    QStringList Varianten() const;
    void VariantenSetzen(const QStringList& varianten);

    // Starts with the form's values and the list; false when one is
    // refused (message box) or a run is going. An empty seed is drawn.
    bool Starten();
    void Abbrechen() { lauf_->Abbrechen(); }

    const std::shared_ptr<const Vergleichsbefund>& Befund() const { return befund_; }
    const Vergleichsmodell& Variantentabelle() const { return *varianten_; }
    const Vergleichsmodell& Differenzentabelle() const { return *differenzen_; }
    // What the comparison shown played, as its report's head.
    QString Kopf() const;
    // The line under the progress bar.
    QString Stand() const;

private:
    QWidget* Formular();
    QWidget* Variantenwahl();
    QWidget* Berichtsteil();
    void LaufBeendet();
    void Zeigen(std::shared_ptr<const Vergleichsbefund> befund);

    std::shared_ptr<const Vergleichsbefund> befund_;
    Lauf<Vergleichsbefund>* lauf_;
    Laufformular laufformular_;
    Systemformular einstellungen_{Systemformular::Stopps::Mit};
    Laufleiste* leiste_;
    QListWidget* liste_;
    QLabel* kopf_;
    Vergleichsmodell* varianten_;
    Vergleichsmodell* differenzen_;
    Vergleichsdiagrammfeld* diagramm_;
};

}  // namespace tarvello::auswertung
