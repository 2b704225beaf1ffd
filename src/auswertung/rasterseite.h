#pragma once

#include <QString>
#include <memory>

#include "auswertung/achsenformular.h"
#include "auswertung/ergebnisseite.h"
#include "auswertung/laufformular.h"
#include "auswertung/rasterbefund.h"
#include "auswertung/systemformular.h"

class QLabel;
class QPlainTextEdit;

namespace tarvello::auswertung {

class Rastermodell;

// The Raster page: a map of settings as tarvello-sim --raster plays it.
// The run's options, the system's settings (those of the reference cell
// when it lies on the map) and one or two axes; "Starten" plays every cell
// on the same spins, then the best cell and the reference again on a
// second seed. It shows what was played, a row per cell with the paired
// differences to the reference, the second look beside the first with
// both seeds named, the paragraphs of the text report, and the chart: a
// line with its band for one axis, a heat map for two.
class Rasterseite : public Ergebnisseite<Rasterbefund> {
    Q_OBJECT
public:
    explicit Rasterseite(QWidget* eltern = nullptr);

    const Rastermodell& Zellentabelle() const { return *zellen_; }
    const Rastermodell& Blicktabelle() const { return *blick_; }
    // What the map shown played, as its report's head: " · " between the
    // run's figures, the reference on a line of its own.
    QString Kopf() const;
    // The paragraphs on the cells, the line above the second look and the
    // paragraphs on it; a line each.
    QString Hinweise() const;
    QString Blickueberschrift() const;
    QString Blickhinweise() const;

protected:
    Rastervorhaben Lesen() const override;
    void Darstellen(const Rasterbefund& befund) override;

private:
    QWidget* Achsenwahl();
    QWidget* Berichtsteil();

    Laufformular laufformular_;
    Systemformular einstellungen_{Systemformular::Stopps::Mit};
    Achsenformular achsen_;
    QLabel* kopf_;
    QLabel* blickueberschrift_;
    QPlainTextEdit* texte_;
    Rastermodell* zellen_;
    Rastermodell* blick_;
};

}  // namespace tarvello::auswertung
