#pragma once

#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tarvello::auswertung {

class Laufleiste;
class Vergleichsbefund;
class Vergleichsdiagrammfeld;
class Vergleichslauf;
class Vergleichsmodell;

// The Vergleich page: variants of the system's settings (games, start
// balance, session stops), each added from the fields to a list and
// removable from it, played on the same spins by "Starten" with the
// options common to all; the variants' figures side by side, their paired
// differences to the first, and the chart of their medians and bands.
class Vergleichsseite : public QWidget {
    Q_OBJECT
public:
    explicit Vergleichsseite(QWidget* eltern = nullptr);
    ~Vergleichsseite() override;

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
    void Abbrechen();
    bool Laeuft() const;

    const std::shared_ptr<const Vergleichsbefund>& Befund() const { return befund_; }
    const Vergleichsmodell& Variantentabelle() const { return *varianten_; }
    const Vergleichsmodell& Differenzentabelle() const { return *differenzen_; }
    Vergleichsdiagrammfeld& Diagramm() const { return *diagramm_; }

    void EinstellungenLesen();
    void EinstellungenSchreiben() const;

signals:
    void Beendet();

private:
    QWidget* Formular();
    QWidget* Variantenwahl();
    void Zeigen(std::shared_ptr<const Vergleichsbefund> befund);
    void Fehler(const QString& meldung);

    std::shared_ptr<const Vergleichsbefund> befund_;
    Vergleichslauf* lauf_;
    Laufleiste* leiste_;

    QLineEdit* sitzungenFeld_;
    QLineEdit* coupsFeld_;
    QLineEdit* seedFeld_;
    QLineEdit* threadsFeld_;
    QLineEdit* ruinFeld_;
    QComboBox* spiele_;
    QLineEdit* anfangssaldoFeld_;
    QLineEdit* gewinnFeld_;
    QLineEdit* verlustFeld_;
    QListWidget* liste_;
    QPushButton* hinzufuegen_;
    QPushButton* entfernen_;
    Vergleichsdiagrammfeld* diagramm_;
    Vergleichsmodell* varianten_;
    Vergleichsmodell* differenzen_;
};

}  // namespace tarvello::auswertung
