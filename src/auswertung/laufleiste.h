#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace tarvello::auswertung {

// The controls of a run of many sessions, as the Simulation and the
// Vergleich page show them: "Starten", the progress bar, "Abbrechen" (and
// whatever a page adds after it), and below them a line with the sessions
// done, coups per second and the time left, or how the run ended.
class Laufleiste : public QWidget {
    Q_OBJECT
public:
    // `fertig` tells the sessions done so far; it is asked about ten times
    // a second while a run goes.
    explicit Laufleiste(std::function<std::uint64_t()> fertig, QWidget* eltern = nullptr);

    // A button after "Abbrechen".
    void Dazu(QWidget* knopf);

    // A run of `sitzungen` sessions, each playing `coupsJeSitzung` coups,
    // has started.
    void Gestartet(std::uint64_t sitzungen, double coupsJeSitzung);
    // The run has ended: the bar full when a result is shown, and `stand`
    // in the line below ("fertig, Seed 7", "abgebrochen").
    void Beendet(bool mitErgebnis, const QString& stand);

signals:
    void Starten();
    void Abbrechen();

private:
    void Fortschritt();

    std::function<std::uint64_t()> fertig_;
    QTimer* takt_;
    QElapsedTimer uhr_;
    std::uint64_t sitzungen_ = 1;
    double coupsJeSitzung_ = 1;
    QHBoxLayout* zeile_;
    QPushButton* starten_;
    QPushButton* abbrechen_;
    QProgressBar* balken_;
    QLabel* stand_;
};

}  // namespace tarvello::auswertung
