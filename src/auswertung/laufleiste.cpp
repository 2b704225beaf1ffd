#include "auswertung/laufleiste.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "auswertung/formularfelder.h"

namespace tarvello::auswertung {
namespace {

constexpr int Takt = 100;          // ms between two looks at the progress
constexpr int Balkenschritte = 1000;

}  // namespace

Laufleiste::Laufleiste(std::function<std::uint64_t()> fertig, QWidget* eltern)
    : QWidget(eltern),
      fertig_(std::move(fertig)),
      takt_(new QTimer(this)),
      zeile_(new QHBoxLayout),
      starten_(new QPushButton(QStringLiteral("S&tarten"))),
      abbrechen_(new QPushButton(QStringLiteral("Abbre&chen"))),
      balken_(new QProgressBar),
      stand_(new QLabel)
{
    balken_->setRange(0, Balkenschritte);
    balken_->setAccessibleName(QStringLiteral("Fortschritt"));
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

void Laufleiste::Dazu(QWidget* knopf) { zeile_->addWidget(knopf); }

void Laufleiste::Gestartet(std::uint64_t sitzungen, double coupsJeSitzung)
{
    sitzungen_ = sitzungen;
    coupsJeSitzung_ = coupsJeSitzung;
    uhr_.start();
    starten_->setEnabled(false);
    abbrechen_->setEnabled(true);
    balken_->setValue(0);
    stand_->setText(QStringLiteral("gestartet"));
    takt_->start();
}

void Laufleiste::Beendet(bool mitErgebnis, const QString& stand)
{
    takt_->stop();
    starten_->setEnabled(true);
    abbrechen_->setEnabled(false);
    balken_->setValue(mitErgebnis ? Balkenschritte : 0);
    stand_->setText(stand);
}

void Laufleiste::Fortschritt()
{
    const std::uint64_t fertig = fertig_();
    balken_->setValue(
        static_cast<int>(static_cast<double>(fertig) / static_cast<double>(sitzungen_) * Balkenschritte));
    stand_->setText(Laufstand(fertig, sitzungen_, coupsJeSitzung_, static_cast<double>(uhr_.elapsed()) / 1000.0));
}

}  // namespace tarvello::auswertung
