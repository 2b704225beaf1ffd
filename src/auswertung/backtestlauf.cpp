/*
 * Plays one backtest on a background thread and reports its outcome as a signal. Starten() resets
 * progress and outcome before the thread begins, Ausfuehren() fills them there, and Abschliessen()
 * takes the outcome once Beendet arrives.
 */
#include "auswertung/backtestlauf.h"

#include <algorithm>


namespace tarvello::auswertung {

Backtestlauf::Backtestlauf(QObject* eltern) : QObject(eltern), faden_(new Hintergrundlauf(this))
{
    qRegisterMetaType<std::shared_ptr<const Backtestbefund>>();
    connect(faden_, &Hintergrundlauf::Beendet, this, &Backtestlauf::Abschliessen);
}

// Deleted here and not left to QObject, whose destructor removes children only after gelesen_ and
// ausgang_ are gone.
Backtestlauf::~Backtestlauf() { delete faden_; }

bool Backtestlauf::Starten(Backtestvorhaben vorhaben)
{
    if (Laeuft()) return false;
    gelesen_ = 0;
    // At least 1, because Anteil() divides by it.
    groesse_ = std::max<std::uint64_t>(1, vorhaben.Quelle.Text->size());
    ausgang_ = {};
    return faden_->Starten([this, v = std::move(vorhaben)]() mutable { Ausfuehren(std::move(v)); });
}

double Backtestlauf::Anteil() const
{
    return std::min(1.0, static_cast<double>(gelesen_.load()) / static_cast<double>(groesse_));
}

// On the run's thread.
void Backtestlauf::Ausfuehren(Backtestvorhaben vorhaben)
{
    backtest::Backtestauftrag auftrag;
    auftrag.Vorspann = vorhaben.Vorspann;
    auftrag.Statistik = true;
    auftrag.Verlaufsspalten = vorhaben.Spalten;
    auftrag.Verlaufsbereich = vorhaben.Bereich;
    auftrag.AmBereichsendeAufhoeren = vorhaben.IstAusschnitt();
    auftrag.Abbruch = faden_->Abbruch();
    auftrag.Fortschritt = [this](std::int64_t, std::uint64_t bytes) { gelesen_ = bytes; };
    ausgang_.Fehler = Fehlermeldung(
        [&] {
            backtest::Backtestergebnis ergebnis = backtest::Backtest(*vorhaben.Quelle.Text, vorhaben.Format, auftrag);
            auto befund = std::make_shared<Backtestbefund>(std::move(vorhaben), std::move(ergebnis));
            befund->BildMalen();
            ausgang_.Befund = std::move(befund);
        },
        QStringLiteral("Nicht genug Arbeitsspeicher für diese Permanenz."));
}

void Backtestlauf::Abschliessen()
{
    // Taken out before a signal is sent, since a slot that calls Starten() resets ausgang_.
    Ausgang ausgang = std::move(ausgang_);
    // With neither a result nor a message, the run counts as stopped.
    if (ausgang.Befund)
        emit Fertig(std::move(ausgang.Befund));
    else if (ausgang.Fehler.isEmpty())
        emit Abgebrochen();
    else
        emit Fehlgeschlagen(ausgang.Fehler);
}

}  // namespace tarvello::auswertung
