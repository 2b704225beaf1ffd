#pragma once

#include <QByteArray>
#include <QHBoxLayout>
#include <QSplitter>
#include <QString>
#include <QVBoxLayout>
#include <memory>

#include "auswertung/diagrammfeld.h"
#include "auswertung/lauf.h"
#include "auswertung/laufleiste.h"
#include "auswertung/seite.h"

namespace tarvello::auswertung {

// What every page of the window has alike around the result it computes
// (a Backtestbefund, a Simulationsbefund, …): its run on a thread of its
// own with the run's controls, the result shown with its chart (`Feld`),
// and the exports of that result, which the result makes from its own
// plan. A page adds its form, its report and how it shows a result.
template <typename Ergebnis, typename Feld>
class Ergebnisseite : public Seite {
public:
    QString Name() const override { return name_; }
    QString Reitertext() const override { return reitertext_; }
    Feld& Diagramm() const override { return *diagramm_; }
    bool HatErgebnis() const override { return befund_ != nullptr; }
    bool Laeuft() const override { return lauf_->Laeuft(); }
    QString Dateistamm() const override { return befund_ ? befund_->Dateistamm() : QString(); }
    QByteArray BerichtAlsCsv() const override { return befund_ ? befund_->AlsCsv() : QByteArray(); }
    Protokollauftrag Protokoll() const override { return befund_->Protokoll(); }

    // Asks the run going to stop; the result shown stays.
    virtual void Abbrechen() { lauf_->Abbrechen(); }
    const std::shared_ptr<const Ergebnis>& Befund() const { return befund_; }
    // The line under the progress bar.
    QString Stand() const { return leiste_->Stand(); }

protected:
    // What the page is called (see Seite), the message when its run's
    // memory runs out, and the start button's text.
    struct Benennung {
        QString Name;
        QString Reitertext;
        QString ZuWenigSpeicher;
        QString Starten;
    };

    Ergebnisseite(const Benennung& benennung, QWidget* eltern)
        : Seite(eltern),
          name_(benennung.Name),
          reitertext_(benennung.Reitertext),
          lauf_(new Lauf<Ergebnis>(benennung.ZuWenigSpeicher, this)),
          leiste_(new Laufleiste(benennung.Starten)),
          diagramm_(new Feld)
    {
        QObject::connect(leiste_, &Laufleiste::Abbrechen, this, [this] { Abbrechen(); });
        QObject::connect(lauf_, &Hintergrundlauf::Beendet, this, [this] { LaufBeendet(); });
    }

    // The page from top to bottom: the form with the run's controls, and
    // the chart over the report, sharing the height as `diagrammanteil` to
    // `berichtsanteil`.
    void Aufbauen(QWidget* formular, QWidget* bericht, int diagrammanteil, int berichtsanteil)
    {
        auto* teiler = new QSplitter(Qt::Vertical);
        teiler->addWidget(&Diagramm());
        teiler->addWidget(bericht);
        teiler->setStretchFactor(0, diagrammanteil);
        teiler->setStretchFactor(1, berichtsanteil);
        auto* spalte = new QVBoxLayout(this);
        spalte->addWidget(formular);
        spalte->addWidget(teiler, 1);
    }

    // A form of two columns above the run's controls.
    QWidget* Zweispaltig(QLayout* links, QWidget* rechts, int rechtsanteil)
    {
        auto* formular = new QWidget;
        auto* spalten = new QHBoxLayout;
        spalten->addLayout(links);
        spalten->addWidget(rechts, rechtsanteil);
        auto* raster = new QVBoxLayout(formular);
        raster->setContentsMargins(0, 0, 0, 0);
        raster->addLayout(spalten);
        raster->addWidget(leiste_);
        return formular;
    }

    // Shows a result of the page's run.
    virtual void Zeigen(std::shared_ptr<const Ergebnis> befund) = 0;

    // The run has ended: its result shown, or its failure told over the
    // result from before; the controls say which result the page shows.
    virtual void LaufBeendet()
    {
        if (lauf_->Ende() == Laufende::Ergebnis) Zeigen(lauf_->Ergebnis());
        leiste_->Beendet(lauf_->Ende(), befund_ ? befund_->Kennung() : QString());
        if (lauf_->Ende() == Laufende::Fehler) Fehler(lauf_->Meldung());
        emit Beendet();
    }

private:
    QString name_;
    QString reitertext_;

protected:
    Lauf<Ergebnis>* lauf_;
    Laufleiste* leiste_;
    Feld* diagramm_;
    std::shared_ptr<const Ergebnis> befund_;
};

}  // namespace tarvello::auswertung
