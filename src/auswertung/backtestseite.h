#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "auswertung/permanenzquelle.h"
#include "core/spielauswahl.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QTimer;

namespace tarvello::auswertung {

class Backtestbefund;
class Backtestlauf;
class Postenmodell;
class Saldodiagrammfeld;
class Zahlenmodell;

// The Backtest page: a permanence file, its format (detected, switchable),
// the start balance and game selection played before its first line, and
// "Auswerten", which plays it on a thread of its own and shows the balance
// chart, the data warning and the statistics report as tables. A run that
// fails or is cancelled leaves the previous result on screen.
class Backtestseite : public QWidget {
    Q_OBJECT
public:
    explicit Backtestseite(QWidget* eltern = nullptr);
    ~Backtestseite() override;

    // Reads the file and shows it as the page's permanence; a file that
    // cannot be read gets its message box and changes nothing. True when
    // the file was taken.
    bool Oeffnen(const QString& pfad);
    // A permanence made in memory (a simulated session).
    void Uebernehmen(Permanenzquelle quelle);
    // Sets the form's start balance (empty: none) and game selection.
    void Vorgaben(const QString& anfangssaldo, const Spielauswahl& spiele);
    // Plays the permanence with the form's values; false when there is
    // none, a form value is refused (message box) or a run is going.
    bool Auswerten();
    void Abbrechen();
    // The balance chart of coups `von` to `bis` only, collected anew at full
    // detail; the tables stay those of the whole permanence.
    bool Ausschnitt(std::int64_t von, std::int64_t bis);
    void GanzerVerlauf();

    const std::shared_ptr<const Backtestbefund>& Befund() const { return befund_; }
    bool Laeuft() const;
    const Postenmodell& Systemtabelle() const { return *system_; }
    const Postenmodell& Permanenztabelle() const { return *permanenz_; }
    const Zahlenmodell& Zahlentabelle() const { return *zahlen_; }
    Saldodiagrammfeld& Diagramm() const { return *diagramm_; }

    // The form's values, kept between runs of the program.
    void EinstellungenLesen();
    void EinstellungenSchreiben() const;

signals:
    // A file was taken (for Datei → "Zuletzt geöffnet" and the last folder).
    void Geoeffnet(const QString& pfad);
    // A run ended, whatever its outcome; the page shows what it has.
    void Beendet();

private:
    QWidget* Formular();
    QWidget* Berichtsteil();
    void Laufanzeige(bool laeuft);
    void Zeigen(std::shared_ptr<const Backtestbefund> befund);
    void Ergebnis(std::shared_ptr<const Backtestbefund> befund);
    void Datenfehler(const QString& meldung);
    void Fehler(const QString& meldung);

    std::optional<Permanenzquelle> quelle_;
    std::shared_ptr<const Backtestbefund> befund_;
    Backtestlauf* lauf_;
    QTimer* fortschrittstakt_;

    QLabel* datei_;
    QComboBox* format_;
    QLabel* erkannt_;
    QLineEdit* anfangssaldo_;
    QComboBox* spiele_;
    QPushButton* auswerten_;
    QPushButton* abbrechen_;
    QPushButton* ganz_;
    QProgressBar* fortschritt_;
    QLabel* warnung_;
    Saldodiagrammfeld* diagramm_;
    Postenmodell* system_;
    Postenmodell* permanenz_;
    Zahlenmodell* zahlen_;
    QSortFilterProxyModel* zahlensortierung_;
};

}  // namespace tarvello::auswertung
