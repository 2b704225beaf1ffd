/*
 * Shows the start and cancel buttons, a progress bar and a status line for a background run.
 * Gestartet attaches the strip to a run and starts a timer, each tick of which polls the run's
 * progress in Fortschritt; Beendet detaches it again and states the outcome. The strip does not
 * observe the run's end itself, so its user has to call both.
 */
#include "auswertung/laufleiste.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace tarvello::auswertung {
namespace {

constexpr int Takt = 100;  // ms between two looks at the progress
// Bar resolution: one step is a tenth of a percent.
constexpr int Balkenschritte = 1000;

}  // namespace

Laufleiste::Laufleiste(const QString& starten, QWidget* eltern)
    : QWidget(eltern),
      takt_(new QTimer(this)),
      zeile_(new QHBoxLayout),
      starten_(new QPushButton(starten)),
      abbrechen_(new QPushButton(QStringLiteral("Abbre&chen"))),
      balken_(new QProgressBar),
      stand_(new QLabel)
{
    balken_->setRange(0, Balkenschritte);
    balken_->setAccessibleName(QStringLiteral("Fortschritt"));
    zeile_->setContentsMargins(0, 0, 0, 0);
    zeile_->addWidget(starten_);
    zeile_->addWidget(balken_, 1);
    zeile_->addWidget(abbrechen_);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addLayout(zeile_);
    spalte->addWidget(stand_);

    takt_->setInterval(Takt);
    connect(takt_, &QTimer::timeout, this, &Laufleiste::Fortschritt);
    connect(starten_, &QPushButton::clicked, this, &Laufleiste::Starten);
    connect(abbrechen_, &QPushButton::clicked, this, &Laufleiste::Abbrechen);
    abbrechen_->setEnabled(false);
}

// Extra widgets land to the right of the cancel button.
void Laufleiste::Dazu(QWidget* knopf) { zeile_->addWidget(knopf); }

void Laufleiste::Gestartet(const Hintergrundlauf& lauf, Laufumfang umfang)
{
    // Only a pointer is kept, so the run must stay alive until Beendet clears it.
    lauf_ = &lauf;
    // At least 1, because Fortschritt divides by it.
    umfang_ = std::max<std::uint64_t>(1, umfang.Schritte);
    standtext_ = std::move(umfang.Stand);
    uhr_.start();
    starten_->setEnabled(false);
    abbrechen_->setEnabled(true);
    balken_->setValue(0);
    stand_->setText(QStringLiteral("gestartet"));
    takt_->start();
}

void Laufleiste::Beendet(Laufende ende, const QString& gezeigt)
{
    takt_->stop();
    lauf_ = nullptr;
    starten_->setEnabled(true);
    abbrechen_->setEnabled(false);
    // `gezeigt` names the result on display. The bar is full whenever there is one, even an
    // earlier result left standing after a failed or cancelled run, and empty otherwise.
    balken_->setValue(gezeigt.isEmpty() ? 0 : Balkenschritte);
    if (ende == Laufende::Ergebnis) {
        stand_->setText(QStringLiteral("fertig: %1").arg(gezeigt));
        return;
    }
    const QString wie = ende == Laufende::Fehler ? QStringLiteral("fehlgeschlagen") : QStringLiteral("abgebrochen");
    stand_->setText(gezeigt.isEmpty() ? wie : QStringLiteral("%1; gezeigt wird weiter %2").arg(wie, gezeigt));
}

QString Laufleiste::Stand() const { return stand_->text(); }

void Laufleiste::Fortschritt()
{
    if (!lauf_) return;
    // Capped, so a count beyond the announced total cannot push the bar past its end.
    const std::uint64_t fertig = std::min(lauf_->Stand(), umfang_);
    // Divided as doubles, since integer division would give 0 until the very end: 2500 of 10000 is
    // 0.25, hence step 250.
    balken_->setValue(static_cast<int>(static_cast<double>(fertig) / static_cast<double>(umfang_) * Balkenschritte));
    // The elapsed milliseconds are passed on as seconds.
    stand_->setText(standtext_(fertig, static_cast<double>(uhr_.elapsed()) / 1000.0));
}

}  // namespace tarvello::auswertung
