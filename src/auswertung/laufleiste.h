#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "auswertung/hintergrundlauf.h"
#include "auswertung/laufsteuerung.h"

class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace tarvello::auswertung {

// The controls of a run as every page shows them: the start button, the
// progress bar, "Abbrechen" (and whatever a page adds after it), and below
// them a line of how far the run is, or how it ended.
class Laufleiste : public QWidget {
    Q_OBJECT
public:
    // `starten`: the start button's text with its & key.
    explicit Laufleiste(const QString& starten, QWidget* eltern = nullptr);

    // A button after "Abbrechen".
    void Dazu(QWidget* knopf);

    // `lauf` has started and counts up to `umfang`; its progress is looked
    // at about ten times a second.
    void Gestartet(const Hintergrundlauf& lauf, Laufumfang umfang);
    // The run has ended as `ende`; `gezeigt` names the result the page
    // shows now ("Seed 7", "tisch3.txt"; empty: none), which after a
    // failure or a cancel is the one from before. The line below tells
    // both ("abgebrochen; gezeigt wird weiter Seed 7"), the bar is full
    // while a result is shown.
    void Beendet(Laufende ende, const QString& gezeigt);

    // The line below the bar.
    QString Stand() const;

signals:
    void Starten();
    void Abbrechen();

private:
    void Fortschritt();

    const Hintergrundlauf* lauf_ = nullptr;
    std::uint64_t umfang_ = 1;
    Standtext standtext_;
    QTimer* takt_;
    QElapsedTimer uhr_;
    QHBoxLayout* zeile_;
    QPushButton* starten_;
    QPushButton* abbrechen_;
    QProgressBar* balken_;
    QLabel* stand_;
};

}  // namespace tarvello::auswertung
