#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "auswertung/faecherdiagrammfeld.h"
#include "auswertung/lauf.h"
#include "auswertung/laufformular.h"
#include "auswertung/permanenzquelle.h"
#include "auswertung/seite.h"
#include "auswertung/simulationsbefund.h"
#include "auswertung/systemformular.h"

class QPushButton;

namespace tarvello::auswertung {

class Laufleiste;
class Postenmodell;

// The Simulation page: the options of tarvello-sim as fields (the session
// stops among them), "Starten" and "Abbrechen" with the sessions done,
// coups per second and the time left; the report's figures as a table and
// the fan chart. "Sitzung nachspielen…" makes one session's spins again
// from the seed and hands them on.
class Simulationsseite : public Seite {
    Q_OBJECT
public:
    explicit Simulationsseite(QWidget* eltern = nullptr);
    ~Simulationsseite() override;

    QString Name() const override { return QStringLiteral("simulation"); }
    QString Reitertext() const override { return QStringLiteral("&Simulation"); }
    bool HatErgebnis() const override { return befund_ != nullptr; }
    bool Laeuft() const override { return lauf_->Laeuft(); }
    Faecherdiagrammfeld& Diagramm() const override { return *diagramm_; }
    QString Dateistamm() const override;
    QByteArray BerichtAlsCsv() const override;
    Protokollauftrag Protokoll() const override;

    // Starts with the form's values; false when one is refused (message
    // box) or a run is going. An empty seed is drawn, and shown after.
    bool Starten();
    void Abbrechen() { lauf_->Abbrechen(); }
    // Session `nummer` (from 1) of the simulation shown, as a permanence
    // that brings the simulation's start balance and games.
    void Nachspielen(std::uint64_t nummer);

    const std::shared_ptr<const Simulationsbefund>& Befund() const { return befund_; }
    const Postenmodell& Berichtstabelle() const { return *bericht_; }
    // The line under the progress bar.
    QString Stand() const;

signals:
    void SitzungNachspielen(const tarvello::auswertung::Permanenzquelle& quelle);

private:
    QWidget* Formular();
    void LaufBeendet();
    void Zeigen(std::shared_ptr<const Simulationsbefund> befund);
    void NachspielenFragen();

    std::shared_ptr<const Simulationsbefund> befund_;
    Lauf<Simulationsbefund>* lauf_;
    Laufformular laufformular_;
    Systemformular einstellungen_{Systemformular::Stopps::Mit};
    Laufleiste* leiste_;
    QPushButton* nachspielen_;
    Faecherdiagrammfeld* diagramm_;
    Postenmodell* bericht_;
};

}  // namespace tarvello::auswertung
