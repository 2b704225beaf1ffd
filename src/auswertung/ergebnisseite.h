#pragma once

#include <QByteArray>
#include <QHBoxLayout>
#include <QSplitter>
#include <QString>
#include <QVBoxLayout>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "auswertung/ergebnisdiagramm.h"
#include "auswertung/lauf.h"
#include "auswertung/laufleiste.h"
#include "auswertung/seite.h"
#include "rahmen/werkzeugfehler.h"

namespace tarvello::auswertung {

// What every page of the window has alike around the result it computes
// (a Backtestbefund, a Simulationsbefund, …): the result shown with its
// chart (`Feld`), the start of a run from the form on a thread of its own
// with the run's controls, and the exports of that result, which the
// result makes from its own plan. A page adds its form, which it reads
// into the result's plan, and how it shows a result's figures; the result
// supplies its work (`Arbeit`) and what that has to do (`Umfang`).
template <typename Ergebnis, typename Feld = Ergebnisdiagramm<Ergebnis>>
class Ergebnisseite : public Seite {
public:
    // What the result was asked to play.
    using Vorhaben = std::remove_cvref_t<decltype(std::declval<const Ergebnis&>().Vorhaben())>;

    QString Name() const override { return name_; }
    QString Reitertext() const override { return reitertext_; }
    Feld& Diagramm() const override { return *diagramm_; }
    bool HatErgebnis() const override { return befund_ != nullptr; }
    bool Laeuft() const override { return lauf_->Laeuft(); }
    QString Dateistamm() const override { return befund_ ? befund_->Dateistamm() : QString(); }
    QByteArray BerichtAlsCsv() const override { return befund_ ? befund_->AlsCsv() : QByteArray(); }
    Protokollauftrag Protokoll() const override { return befund_->Protokoll(); }

    // Starts a run with the form's values; false when one is refused
    // (message box) or a run is going. An empty seed is drawn, and shown
    // after.
    bool Starten() override
    {
        if (Laeuft()) return false;
        std::optional<Vorhaben> vorhaben = Gelesen();
        if (!vorhaben) return false;
        Losschicken(std::move(*vorhaben));
        return true;
    }
    void Abbrechen() override { lauf_->Abbrechen(); }
    QString Stand() const override { return leiste_->Stand(); }
    const std::shared_ptr<const Ergebnis>& Befund() const { return befund_; }

protected:
    // What the page is called (see Seite), the message when its run's
    // memory runs out, the start button's text, and its chart's name for
    // screen readers with what the chart says until there is a result.
    struct Benennung {
        QString Name;
        QString Reitertext;
        QString ZuWenigSpeicher;
        QString Starten;
        QString Diagramm;
        QString Platzhalter;
    };

    Ergebnisseite(const Benennung& benennung, QWidget* eltern)
        : Seite(eltern),
          name_(benennung.Name),
          reitertext_(benennung.Reitertext),
          lauf_(new Lauf<Ergebnis>(benennung.ZuWenigSpeicher, this)),
          leiste_(new Laufleiste(benennung.Starten)),
          diagramm_(new Feld(benennung.Diagramm, benennung.Platzhalter))
    {
        QObject::connect(leiste_, &Laufleiste::Starten, this, [this] { Starten(); });
        QObject::connect(leiste_, &Laufleiste::Abbrechen, this, [this] { Abbrechen(); });
        QObject::connect(lauf_, &Hintergrundlauf::Beendet, this, [this] { LaufBeendet(); });
    }

    // The form read into a plan; throws rahmen::Werkzeugfehler with the
    // message for a value refused.
    virtual Vorhaben Lesen() const = 0;
    // Shows the figures of a result in the page's own tables and texts;
    // the chart is shown by Zeigen.
    virtual void Darstellen(const Ergebnis& befund) = 0;

    // The form read, or nothing after the message box for a value refused.
    std::optional<Vorhaben> Gelesen()
    {
        try {
            return Lesen();
        } catch (const rahmen::Werkzeugfehler& fehler) {
            Fehler(QString::fromStdString(fehler.what()));
            return std::nullopt;
        }
    }
    // Starts the result's work on `vorhaben`, with the controls counting
    // what it has to do; there must be no run going.
    void Losschicken(Vorhaben vorhaben)
    {
        Laufumfang umfang = Ergebnis::Umfang(vorhaben);
        lauf_->Starten([v = std::move(vorhaben)](Laufsteuerung& steuerung) { return Ergebnis::Arbeit(v, steuerung); });
        leiste_->Gestartet(*lauf_, std::move(umfang));
        emit Gestartet();
    }
    // Shows a result of the page's run, its chart included.
    void Zeigen(std::shared_ptr<const Ergebnis> befund)
    {
        befund_ = std::move(befund);
        Darstellen(*befund_);
        diagramm_->Zeigen(befund_);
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

    // The run's controls, for a page's buttons beside them and its own
    // form's layout.
    Laufleiste& Leiste() const { return *leiste_; }
    Lauf<Ergebnis>& Laufwerk() const { return *lauf_; }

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
    Lauf<Ergebnis>* lauf_;
    Laufleiste* leiste_;
    Feld* diagramm_;
    std::shared_ptr<const Ergebnis> befund_;
};

}  // namespace tarvello::auswertung
