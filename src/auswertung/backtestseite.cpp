/*
 * Runs the Backtest page, from choosing a permanence to showing its tables and chart. Oeffnen()
 * loads a file into quelle_, Auswerten() makes a plan from it and the form, and Spielen() starts
 * that plan or lets it wait while another run stops. LaufBeendet() then starts the waiting plan or
 * shows the outcome. laufend_ holds the plan being played and wartend_ the one to follow, and a
 * zoom into the chart takes the same path with a narrower range.
 */
#include "auswertung/backtestseite.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include "auswertung/einstellungen.h"
#include "auswertung/formularfelder.h"
#include "auswertung/postenmodell.h"
#include "auswertung/zahlenmodell.h"
#include "auswertung/zeilenauszug.h"
#include "bericht/simulationsbericht.h"
#include "bericht/statistikposten.h"
#include "permanenzdatei/datenfehler.h"
#include "rahmen/werkzeugfehler.h"

namespace tarvello::auswertung {
namespace {

using permanenzdatei::Permanenzformat;

// Columns of the balance series: more than a wide screen has pixels, so
// that the chart stays sharp when the window grows after the run.
constexpr int Verlaufsspalten = 2400;

// The layout makes `inhalt` a child of the group, so the caller no longer owns it.
QGroupBox* Gruppe(const QString& titel, QWidget* inhalt)
{
    auto* gruppe = new QGroupBox(titel);
    auto* spalte = new QVBoxLayout(gruppe);
    spalte->addWidget(inhalt);
    return gruppe;
}

// Where a run's failure lies in its permanence, when it was a data error.
struct Fehlerort {
    // A Spalte of 0 means that the error names no column; Text() then gives the line alone.
    std::int64_t Zeile = 0;
    std::int64_t Spalte = 0;

    QString Text() const
    {
        return Spalte > 0 ? QStringLiteral("Zeile %1, Spalte %2").arg(Zeile).arg(Spalte)
                          : QStringLiteral("Zeile %1").arg(Zeile);
    }
};

// An exception_ptr shows its type only when it is thrown again. No cause, or one other than a
// Datenfehler, gives nullopt, and nothing escapes from here.
std::optional<Fehlerort> OrtVon(const std::exception_ptr& ursache)
{
    try {
        if (ursache) std::rethrow_exception(ursache);
    } catch (const permanenzdatei::Datenfehler& fehler) {
        return Fehlerort{fehler.Zeile(), fehler.Spalte()};
    } catch (...) {
    }
    return std::nullopt;
}

}  // namespace

Backtestseite::Backtestseite(QWidget* eltern)
    : Ergebnisseite({QStringLiteral("backtest"), QStringLiteral("&Backtest"),
                     QStringLiteral("Nicht genug Arbeitsspeicher für diese Permanenz."), QStringLiteral("&Auswerten"),
                     QStringLiteral("Saldoverlauf"),
                     QStringLiteral("Noch keine Auswertung.\nDatei → „Öffnen…“ wählt eine Permanenz, "
                                    "„Auswerten“ spielt sie durch.")},
                    eltern),
      system_(new Postenmodell(this)),
      permanenz_(new Postenmodell(this)),
      zahlen_(new Zahlenmodell(this)),
      zahlensortierung_(new QSortFilterProxyModel(this))
{
    zahlensortierung_->setSourceModel(zahlen_);
    // Sorts by the role the model offers for it and not by the displayed text; compared as text,
    // "10" would come before "2".
    zahlensortierung_->setSortRole(Zahlenmodell::Sortrolle);

    // The models and the proxy must exist by now, since Berichtsteil() hands them to the tables.
    Aufbauen(Formular(), Berichtsteil(), 3, 2);

    connect(&Diagramm(), &Saldodiagrammfeld::BereichGewaehlt, this, &Backtestseite::Ausschnitt);
    connect(&Diagramm(), &Saldodiagrammfeld::GanzerVerlaufGewuenscht, this, &Backtestseite::GanzerVerlauf);
    // Off while a run is going, when GanzerVerlauf() would do nothing; LaufBeendet() decides anew.
    connect(this, &Seite::Gestartet, this, [this] { ganz_->setEnabled(false); });
    einstellungen_.Merken(Werte());
    EinstellungenLesen();
}

QWidget* Backtestseite::Formular()
{
    datei_ = new QLabel(QStringLiteral("keine"));
    datei_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    datei_->setAccessibleName(QStringLiteral("Datei"));
    format_ = new QComboBox;
    // The entries carry the enum's value as data, by which Uebernehmen() finds them and Lesen()
    // casts back, so their order in the list is free.
    format_->addItem(Formatname(Permanenzformat::Getippt), static_cast<int>(Permanenzformat::Getippt));
    format_->addItem(Formatname(Permanenzformat::Liste), static_cast<int>(Permanenzformat::Liste));
    format_->setAccessibleName(QStringLiteral("Format"));
    erkannt_ = new QLabel;
    vorgaben_ = new QLabel;
    vorgaben_->setWordWrap(true);
    vorgaben_->hide();

    ganz_ = new QPushButton(QStringLiteral("Ganzer &Verlauf"));
    ganz_->setEnabled(false);
    ganz_->setToolTip(QStringLiteral("Zeigt wieder alle Coups im Diagramm (auch: Doppelklick ins Diagramm)"));
    Leiste().Dazu(ganz_);
    connect(ganz_, &QPushButton::clicked, this, &Backtestseite::GanzerVerlauf);

    auto* formatzeile = new QHBoxLayout;
    formatzeile->addWidget(format_);
    formatzeile->addWidget(erkannt_, 1);

    auto* formular = new QWidget;
    auto* felder = new QFormLayout(formular);
    felder->setContentsMargins(0, 0, 0, 0);
    felder->addRow(QStringLiteral("Datei:"), datei_);
    felder->addRow(QStringLiteral("&Format:"), formatzeile);
    einstellungen_.Zeilen(felder);
    felder->addRow(vorgaben_);
    felder->addRow(&Leiste());
    BeschriftungenVerbinden(felder);
    return formular;
}

QWidget* Backtestseite::Berichtsteil()
{
    warnung_ = new QLabel;
    warnung_->setWordWrap(true);
    warnung_->setStyleSheet(QStringLiteral("color: #b22222; font-weight: bold"));
    warnung_->hide();

    QTableView* zahlentabelle = Tabellenansicht(zahlensortierung_, QStringLiteral("Die 37 Zahlen"));
    zahlentabelle->setSortingEnabled(true);
    // Switching sorting on sorts at once by whatever the header has set, so the wanted column and
    // direction follow it.
    zahlentabelle->sortByColumn(0, Qt::AscendingOrder);

    auto* permanenz = new QWidget;
    auto* permanenzspalte = new QVBoxLayout(permanenz);
    permanenzspalte->setContentsMargins(0, 0, 0, 0);
    permanenzspalte->addWidget(Tabellenansicht(permanenz_, QStringLiteral("Die Permanenz")), 1);
    permanenzspalte->addWidget(zahlentabelle, 3);

    auto* nebeneinander = new QSplitter(Qt::Horizontal);
    nebeneinander->addWidget(Gruppe(QStringLiteral("Das System"), Tabellenansicht(system_, QStringLiteral("Das System"))));
    nebeneinander->addWidget(Gruppe(QStringLiteral("Die Permanenz"), permanenz));

    auto* teil = new QWidget;
    auto* spalte = new QVBoxLayout(teil);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(warnung_);
    spalte->addWidget(nebeneinander, 1);
    return teil;
}

bool Backtestseite::Oeffnen(const QString& pfad)
{
    try {
        // Laden() throws before Uebernehmen() is entered, so after a failure the page keeps its
        // former permanence and form.
        Uebernehmen(Permanenzquelle::Laden(pfad));
    } catch (const Ladefehler& fehler) {
        Fehler(QString::fromStdString(fehler.what()));
        return false;
    }
    // Sent once quelle_ is set, so that a slot may already call Auswerten().
    emit Geoeffnet(pfad);
    return true;
}

void Backtestseite::Uebernehmen(Permanenzquelle quelle)
{
    datei_->setText(quelle.Name);
    datei_->setToolTip(quelle.Pfad);
    // The recognised format is only a preselection: Lesen() takes what the box shows when the run
    // is started.
    format_->setCurrentIndex(format_->findData(static_cast<int>(quelle.Erkannt)));
    erkannt_->setText(QStringLiteral("erkannt: %1").arg(Formatname(quelle.Erkannt)));
    // The form's settings stay as the user left them, for the next file;
    // this permanence does not use them.
    einstellungen_.Freigeben(!quelle.Vorgaben);
    vorgaben_->setVisible(quelle.Vorgaben.has_value());
    if (quelle.Vorgaben)
        vorgaben_->setText(QStringLiteral("%1 spielt mit Anfangssaldo %2, maximalem Verlust %3 und %4 aus ihrer "
                                          "Simulation; die Felder darüber gelten erst wieder für die nächste Datei.")
                               .arg(quelle.Name,
                                    QString::fromStdString(quelle.Vorgaben->Anfangssaldo.value_or("wie beim Programmstart")),
                                    QString::fromStdString(quelle.Vorgaben->MaxVerlust.value_or("wie beim Programmstart")),
                                    QString::fromStdString(bericht::Spielnamen(quelle.Vorgaben->Spiele))));
    // Moved last, because the lines above still read from `quelle`.
    quelle_ = std::move(quelle);
}

bool Backtestseite::Auswerten()
{
    // Without a file this returns false and shows no message.
    if (!quelle_) return false;
    std::optional<Backtestvorhaben> vorhaben = Gelesen();
    return vorhaben && Spielen(std::move(*vorhaben));
}

Backtestvorhaben Backtestseite::Lesen() const
{
    Backtestvorhaben vorhaben;
    // A permanence's own settings replace the form's as a whole, not field by field. quelle_ must
    // be set, which Auswerten() checks first.
    vorhaben.Vorgaben = quelle_->Vorgaben ? *quelle_->Vorgaben
                                          : Spielvorgaben{einstellungen_.Anfangssaldo(), einstellungen_.Spiele(),
                                                          einstellungen_.MaxVerlust()};
    vorhaben.Quelle = *quelle_;
    vorhaben.Format = static_cast<Permanenzformat>(format_->currentData().toInt());
    vorhaben.Spalten = Verlaufsspalten;
    return vorhaben;
}

bool Backtestseite::Spielen(Backtestvorhaben vorhaben)
{
    // The size is in real pixels, so a chart of 800 x 400 at ratio 2 asks for 1600 x 800. It is
    // set here and not in Lesen(), because a zoom reuses an older plan whose size may no longer
    // fit.
    vorhaben.Bildgroesse = Diagramm().size() * Diagramm().devicePixelRatio();
    vorhaben.Pixelverhaeltnis = Diagramm().devicePixelRatio();
    if (Laeuft()) {
        // The newer plan replaces the run going; it starts once that has
        // stopped.
        wartend_ = std::move(vorhaben);
        // A further plan arriving before the run has stopped overwrites the waiting one, so the
        // latest wins. The true below means that the plan was accepted, not that it has started.
        Laufwerk().Abbrechen();
        return true;
    }
    // A copy stays here because a failed run leaves no result from which LaufBeendet() could learn
    // the file and the range.
    laufend_ = vorhaben;
    Losschicken(std::move(vorhaben));
    return true;
}

void Backtestseite::Abbrechen()
{
    // Without this, LaufBeendet() would start the waiting plan as soon as the run had stopped.
    wartend_.reset();
    Laufwerk().Abbrechen();
}

bool Backtestseite::Ausschnitt(std::int64_t von, std::int64_t bis)
{
    // Coups count from 1 and both ends belong to the range, so 5 to 5 is one coup. A zoom is
    // refused during a run instead of replacing it.
    if (!Befund() || Laeuft() || von < 1 || bis < von) return false;
    // Taken from the result shown and not from the form, so the zoom plays the same file and
    // settings even if the user has changed the fields since.
    Backtestvorhaben vorhaben = Befund()->Vorhaben();
    vorhaben.Bereich = {von, bis};
    return Spielen(std::move(vorhaben));
}

void Backtestseite::GanzerVerlauf()
{
    if (!Befund() || Laeuft()) return;
    // Needs no new run: a zoom went to the chart alone, and Befund() still holds the whole
    // permanence.
    Diagramm().Zeigen(Befund());
    ganz_->setEnabled(false);
}

// A whole permanence replaces everything shown, a part only the chart; a
// run that a newer one replaced shows nothing.
void Backtestseite::LaufBeendet()
{
    // laufend_ must be set, as Spielen() does before each start. It is emptied at once because a
    // waiting plan fills it again below.
    const Backtestvorhaben gespielt = *std::exchange(laufend_, std::nullopt);
    if (wartend_) {
        // Laeuft() has to be false by now, or Spielen() would only queue the plan again. The
        // replaced run sends no Beendet; that follows when the last one ends.
        Spielen(*std::exchange(wartend_, std::nullopt));
        return;
    }
    const Laufende ende = Laufwerk().Ende();
    if (ende == Laufende::Ergebnis) {
        std::shared_ptr<const Backtestbefund> befund = Laufwerk().Ergebnis();
        if (gespielt.IstAusschnitt())
            Diagramm().Zeigen(std::move(befund));
        else
            Zeigen(std::move(befund));
    }
    // The line describes the page's whole result, even when the run was a zoom, failed or was
    // stopped.
    Leiste().Beendet(ende, Befund() ? Befund()->Kennung() : QString());
    // Compares the objects themselves: after a zoom the chart holds another result than the page
    // and the button is on, after a whole run both hold the same one and it is off.
    ganz_->setEnabled(Befund() && Diagramm().Befund() != Befund());
    // The message box blocks, so Beendet is sent only after the user has closed it.
    if (ende == Laufende::Fehler) Datenfehler(gespielt);
    emit Beendet();
}

void Backtestseite::Darstellen(const Backtestbefund& befund)
{
    const backtest::Statistik& statistik = befund.Statistik();
    system_->Setzen(bericht::SystemPosten(statistik));
    permanenz_->Setzen(bericht::PermanenzPosten(statistik));
    zahlen_->Setzen(bericht::Zahlentafel(statistik));
    const auto warnung = bericht::Erfassungswarnung(statistik);
    warnung_->setText(warnung ? QString::fromStdString(*warnung) : QString());
    // Also hides a warning left by the result shown before.
    warnung_->setVisible(warnung.has_value());
}

// The message names the file that was played, and "Zeile zeigen" shows the
// place in it that the error names.
void Backtestseite::Datenfehler(const Backtestvorhaben& gespielt)
{
    const QString name = gespielt.Quelle.Name;
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(Fenstertitel),
                    QStringLiteral("%1: %2").arg(name, Laufwerk().Meldung()), QMessageBox::Ok, this);
    // Failures that are not data errors, such as a lack of memory, have no place, and the box then
    // offers no button for it.
    const std::optional<Fehlerort> ort = OrtVon(Laufwerk().Ursache());
    QPushButton* zeigen = ort ? box.addButton(QStringLiteral("&Zeile zeigen"), QMessageBox::ActionRole) : nullptr;
    box.exec();
    // Past this line `ort` has a value, since the button exists only with it.
    if (!zeigen || box.clickedButton() != zeigen) return;
    // The excerpt comes from the text that was played and not from quelle_, which may by now be
    // another file.
    QMessageBox::information(this, QString::fromUtf8(Fenstertitel),
                             QStringLiteral("%1 von %2:\n\n%3")
                                 .arg(ort->Text(), name, Zeilenauszug(*gespielt.Quelle.Text, ort->Zeile, ort->Spalte)));
}

}  // namespace tarvello::auswertung
