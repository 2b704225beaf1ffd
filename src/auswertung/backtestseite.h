#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "auswertung/backtestbefund.h"
#include "auswertung/ergebnisseite.h"
#include "auswertung/permanenzquelle.h"
#include "auswertung/saldodiagrammfeld.h"
#include "auswertung/systemformular.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;

namespace tarvello::auswertung {

class Postenmodell;
class Zahlenmodell;

// The Backtest page: a permanence file, its format (detected, switchable),
// the start balance, game selection and maximum loss played before its
// first line, and
// "Auswerten", which plays it on a thread of its own and shows the balance
// chart, the data warning and the statistics report as tables, under the
// name of the file that was played. A run that fails or is cancelled leaves
// the previous result on screen; a file opened while a run goes cancels it
// and is evaluated in its place.
class Backtestseite : public Ergebnisseite<Backtestbefund, Saldodiagrammfeld> {
    Q_OBJECT
public:
    explicit Backtestseite(QWidget* eltern = nullptr);

    // Reads the file and shows it as the page's permanence; a file that
    // cannot be read gets its message box and changes nothing. True when
    // the file was taken.
    bool Oeffnen(const QString& pfad);
    // A permanence made in memory (a simulated session).
    void Uebernehmen(Permanenzquelle quelle);
    // Plays the permanence with the form's values (or the permanence's
    // own); false when there is none or a form value is refused (message
    // box). A run still going is cancelled and this one follows it.
    bool Auswerten();
    bool Starten() override { return Auswerten(); }
    // Also drops a plan waiting for the run going.
    void Abbrechen() override;
    // The balance chart of coups `von` to `bis` only, collected anew at full
    // detail; the tables stay those of the whole permanence.
    bool Ausschnitt(std::int64_t von, std::int64_t bis);
    void GanzerVerlauf();

    const Postenmodell& Systemtabelle() const { return *system_; }
    const Postenmodell& Permanenztabelle() const { return *permanenz_; }
    const Zahlenmodell& Zahlentabelle() const { return *zahlen_; }

signals:
    // A file was taken (for Datei → "Zuletzt geöffnet" and the last folder).
    void Geoeffnet(const QString& pfad);

protected:
    Backtestvorhaben Lesen() const override;
    void Darstellen(const Backtestbefund& befund) override;
    void LaufBeendet() override;

private:
    QWidget* Formular();
    QWidget* Berichtsteil();
    bool Spielen(Backtestvorhaben vorhaben);
    void Datenfehler(const Backtestvorhaben& gespielt);

    std::optional<Permanenzquelle> quelle_;
    // The plan of the run going, and the one that waits for it to end (a
    // file opened during the run).
    std::optional<Backtestvorhaben> laufend_;
    std::optional<Backtestvorhaben> wartend_;
    Systemformular einstellungen_{Systemformular::Stopps::Ohne};

    QLabel* datei_;
    QComboBox* format_;
    QLabel* erkannt_;
    QLabel* vorgaben_;
    QPushButton* ganz_;
    QLabel* warnung_;
    Postenmodell* system_;
    Postenmodell* permanenz_;
    Zahlenmodell* zahlen_;
    QSortFilterProxyModel* zahlensortierung_;
};

}  // namespace tarvello::auswertung
