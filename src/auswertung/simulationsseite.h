#pragma once

#include <QWidget>
#include <memory>

#include "auswertung/permanenzquelle.h"
#include "core/spielauswahl.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tarvello::auswertung {

class Faecherdiagrammfeld;
class Laufleiste;
class Postenmodell;
class Simulationsbefund;
class Simulationslauf;

// The Simulation page: the simulator's options as fields, "Starten" and
// "Abbrechen" with the sessions done, coups per second and time left; the
// report's figures as a table and the fan chart. "Sitzung nachspielen…"
// makes one session's spins again from the seed and hands them on.
class Simulationsseite : public QWidget {
    Q_OBJECT
public:
    explicit Simulationsseite(QWidget* eltern = nullptr);
    ~Simulationsseite() override;

    // Starts with the form's values; false when one is refused (message
    // box) or a run is going. An empty seed is drawn, and shown after.
    bool Starten();
    void Abbrechen();
    // Session `nummer` (from 1) of the last simulation, as a permanence.
    void Nachspielen(std::uint64_t nummer);

    const std::shared_ptr<const Simulationsbefund>& Befund() const { return befund_; }
    bool Laeuft() const;
    const Postenmodell& Berichtstabelle() const { return *bericht_; }
    Faecherdiagrammfeld& Diagramm() const { return *diagramm_; }

    void EinstellungenLesen();
    void EinstellungenSchreiben() const;

signals:
    void Beendet();
    // A session's spins, to be played with this start balance and games.
    void SitzungNachspielen(const tarvello::auswertung::Permanenzquelle& quelle, const QString& anfangssaldo,
                            const tarvello::Spielauswahl& spiele);

private:
    QWidget* Formular();
    void LaufBeendet(const QString& stand);
    void Zeigen(std::shared_ptr<const Simulationsbefund> befund);
    void NachspielenFragen();
    void Fehler(const QString& meldung);

    std::shared_ptr<const Simulationsbefund> befund_;
    Simulationslauf* lauf_;
    Laufleiste* leiste_;

    QLineEdit* sitzungenFeld_;
    QLineEdit* coupsFeld_;
    QLineEdit* seedFeld_;
    QLineEdit* threadsFeld_;
    QLineEdit* anfangssaldoFeld_;
    QComboBox* spiele_;
    QLineEdit* ruinFeld_;
    QPushButton* nachspielen_;
    Faecherdiagrammfeld* diagramm_;
    Postenmodell* bericht_;
};

}  // namespace tarvello::auswertung
