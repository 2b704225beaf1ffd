#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "auswertung/ergebnisseite.h"
#include "auswertung/faecherdiagrammfeld.h"
#include "auswertung/laufformular.h"
#include "auswertung/permanenzquelle.h"
#include "auswertung/simulationsbefund.h"
#include "auswertung/systemformular.h"

class QPushButton;

namespace tarvello::auswertung {

class Absatzfeld;
class Postenmodell;

// The Simulation page: the options of tarvello-sim as fields (the session
// stops among them), "Starten" and "Abbrechen" with the sessions done,
// coups per second and the time left; the report's figures as a table with
// the paragraphs of the text report under it, and the fan chart. "Sitzung nachspielen…" makes one session's spins again
// from the seed and hands them on.
class Simulationsseite : public Ergebnisseite<Simulationsbefund, Faecherdiagrammfeld> {
    Q_OBJECT
public:
    explicit Simulationsseite(QWidget* eltern = nullptr);

    // Session `nummer` (from 1) of the simulation shown, as a permanence
    // that brings the simulation's start balance and games.
    void Nachspielen(std::uint64_t nummer);

    const Postenmodell& Berichtstabelle() const { return *bericht_; }
    // The paragraphs under the table, a line each.
    QString Hinweise() const;

signals:
    void SitzungNachspielen(const tarvello::auswertung::Permanenzquelle& quelle);

protected:
    Simulationsvorhaben Lesen() const override;
    void Darstellen(const Simulationsbefund& befund) override;

private:
    void NachspielenFragen();

    Laufformular laufformular_;
    Systemformular einstellungen_{Systemformular::Stopps::Mit};
    QPushButton* nachspielen_;
    Postenmodell* bericht_;
    Absatzfeld* hinweise_;
};

}  // namespace tarvello::auswertung
