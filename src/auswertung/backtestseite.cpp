#include "auswertung/backtestseite.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "auswertung/backtestbefund.h"
#include "auswertung/backtestlauf.h"
#include "auswertung/einstellungen.h"
#include "auswertung/formularfelder.h"
#include "auswertung/postenmodell.h"
#include "auswertung/saldodiagrammfeld.h"
#include "auswertung/zahlenmodell.h"
#include "backtest/vorspann.h"
#include "bericht/statistikposten.h"
#include "rahmen/werkzeugfehler.h"

namespace tarvello::auswertung {
namespace {

using permanenzdatei::Permanenzformat;

// Columns of the balance series: more than a wide screen has pixels, so
// that the chart stays sharp when the window grows after the run.
constexpr int Verlaufsspalten = 2400;
constexpr int Fortschrittstakt = 50;  // ms between two looks at the progress

QString Formatname(Permanenzformat format)
{
    return format == Permanenzformat::Liste ? QStringLiteral("Liste (viele Zahlen je Zeile)")
                                            : QStringLiteral("eine Eingabe je Zeile (wie getippt)");
}

QGroupBox* Gruppe(const QString& titel, QWidget* inhalt, QWidget* davor = nullptr)
{
    auto* gruppe = new QGroupBox(titel);
    auto* spalte = new QVBoxLayout(gruppe);
    if (davor) spalte->addWidget(davor);
    spalte->addWidget(inhalt);
    return gruppe;
}

// The line of the permanence a data error names ("Zeile 12, Spalte 3: …").
std::optional<qint64> Fehlerzeile(const QString& meldung)
{
    static const QRegularExpression muster(QStringLiteral("^Zeile (\\d+)"));
    const QRegularExpressionMatch treffer = muster.match(meldung);
    if (!treffer.hasMatch()) return std::nullopt;
    return treffer.captured(1).toLongLong();
}

QString Zeilentext(const std::string& text, qint64 nummer)
{
    std::size_t anfang = 0;
    for (qint64 zeile = 1; zeile < nummer && anfang != std::string::npos; ++zeile) {
        anfang = text.find('\n', anfang);
        if (anfang != std::string::npos) ++anfang;
    }
    if (anfang == std::string::npos || anfang > text.size()) return {};
    std::string zeile = text.substr(anfang, text.find('\n', anfang) - anfang);
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    QString lesbar = QString::fromUtf8(zeile.data(), static_cast<qsizetype>(std::min<std::size_t>(zeile.size(), 400)));
    if (zeile.size() > 400) lesbar += QStringLiteral(" …");
    return lesbar;
}

}  // namespace

Backtestseite::Backtestseite(QWidget* eltern)
    : QWidget(eltern),
      lauf_(new Backtestlauf(this)),
      fortschrittstakt_(new QTimer(this)),
      system_(new Postenmodell(this)),
      permanenz_(new Postenmodell(this)),
      zahlen_(new Zahlenmodell(this)),
      zahlensortierung_(new QSortFilterProxyModel(this))
{
    zahlensortierung_->setSourceModel(zahlen_);
    zahlensortierung_->setSortRole(Zahlenmodell::Sortrolle);
    diagramm_ = new Saldodiagrammfeld;

    auto* teiler = new QSplitter(Qt::Vertical);
    teiler->addWidget(diagramm_);
    teiler->addWidget(Berichtsteil());
    teiler->setStretchFactor(0, 3);
    teiler->setStretchFactor(1, 2);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Formular());
    spalte->addWidget(teiler, 1);

    fortschrittstakt_->setInterval(Fortschrittstakt);
    connect(fortschrittstakt_, &QTimer::timeout, this,
            [this] { fortschritt_->setValue(static_cast<int>(lauf_->Anteil() * 1000)); });
    connect(lauf_, &Backtestlauf::Fertig, this, &Backtestseite::Ergebnis);
    connect(diagramm_, &Saldodiagrammfeld::BereichGewaehlt, this, &Backtestseite::Ausschnitt);
    connect(diagramm_, &Saldodiagrammfeld::GanzerVerlaufGewuenscht, this, &Backtestseite::GanzerVerlauf);
    connect(lauf_, &Backtestlauf::Fehlgeschlagen, this, [this](const QString& meldung) {
        Laufanzeige(false);
        Datenfehler(meldung);
        emit Beendet();
    });
    connect(lauf_, &Backtestlauf::Abgebrochen, this, [this] {
        Laufanzeige(false);
        emit Beendet();
    });
    Laufanzeige(false);
    EinstellungenLesen();
}

Backtestseite::~Backtestseite() = default;

QWidget* Backtestseite::Formular()
{
    datei_ = new QLabel(QStringLiteral("keine"));
    datei_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    format_ = new QComboBox;
    format_->addItem(Formatname(Permanenzformat::Getippt), static_cast<int>(Permanenzformat::Getippt));
    format_->addItem(Formatname(Permanenzformat::Liste), static_cast<int>(Permanenzformat::Liste));
    format_->setAccessibleName(QStringLiteral("Format"));
    erkannt_ = new QLabel;
    anfangssaldo_ = new QLineEdit;
    anfangssaldo_->setPlaceholderText(QStringLiteral("wie beim Programmstart"));
    anfangssaldo_->setAccessibleName(QStringLiteral("Anfangssaldo"));
    spiele_ = Spielefeld();

    auswerten_ = new QPushButton(QStringLiteral("&Auswerten"));
    abbrechen_ = new QPushButton(QStringLiteral("Abbre&chen"));
    ganz_ = new QPushButton(QStringLiteral("Ganzer &Verlauf"));
    ganz_->setEnabled(false);
    ganz_->setToolTip(QStringLiteral("Zeigt wieder alle Coups im Diagramm (auch: Doppelklick ins Diagramm)"));
    fortschritt_ = new QProgressBar;
    fortschritt_->setRange(0, 1000);
    fortschritt_->setTextVisible(false);
    fortschritt_->setAccessibleName(QStringLiteral("Fortschritt"));
    connect(auswerten_, &QPushButton::clicked, this, &Backtestseite::Auswerten);
    connect(abbrechen_, &QPushButton::clicked, this, &Backtestseite::Abbrechen);
    connect(ganz_, &QPushButton::clicked, this, &Backtestseite::GanzerVerlauf);

    auto* formatzeile = new QHBoxLayout;
    formatzeile->addWidget(format_);
    formatzeile->addWidget(erkannt_, 1);
    auto* laufzeile = new QHBoxLayout;
    laufzeile->addWidget(auswerten_);
    laufzeile->addWidget(fortschritt_, 1);
    laufzeile->addWidget(abbrechen_);
    laufzeile->addWidget(ganz_);

    auto* formular = new QWidget;
    auto* felder = new QFormLayout(formular);
    felder->setContentsMargins(0, 0, 0, 0);
    felder->addRow(QStringLiteral("Datei:"), datei_);
    felder->addRow(QStringLiteral("&Format:"), formatzeile);
    felder->addRow(QStringLiteral("Anfangs&saldo:"), anfangssaldo_);
    felder->addRow(QStringLiteral("S&piele:"), spiele_);
    felder->addRow(laufzeile);
    // The labels' mnemonics reach their fields.
    for (QWidget* feld : {static_cast<QWidget*>(format_), static_cast<QWidget*>(anfangssaldo_),
                          static_cast<QWidget*>(spiele_)})
        if (auto* beschriftung = qobject_cast<QLabel*>(felder->labelForField(feld))) beschriftung->setBuddy(feld);
    if (auto* beschriftung = qobject_cast<QLabel*>(felder->labelForField(formatzeile)))
        beschriftung->setBuddy(format_);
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
        Uebernehmen(Permanenzquelle::Laden(pfad));
    } catch (const Ladefehler& fehler) {
        Fehler(QString::fromStdString(fehler.what()));
        return false;
    }
    emit Geoeffnet(pfad);
    return true;
}

void Backtestseite::Uebernehmen(Permanenzquelle quelle)
{
    datei_->setText(quelle.Name);
    datei_->setToolTip(quelle.Pfad);
    format_->setCurrentIndex(format_->findData(static_cast<int>(quelle.Erkannt)));
    erkannt_->setText(QStringLiteral("erkannt: %1").arg(Formatname(quelle.Erkannt)));
    quelle_ = std::move(quelle);
}

void Backtestseite::Vorgaben(const QString& anfangssaldo, const Spielauswahl& spiele)
{
    anfangssaldo_->setText(anfangssaldo);
    spiele_->setCurrentIndex(spiele_->findData(QString::fromStdString(backtest::Spielliste(spiele))));
}

bool Backtestseite::Auswerten()
{
    if (!quelle_ || lauf_->Laeuft()) return false;
    Backtestvorhaben vorhaben;
    try {
        const QString saldo = anfangssaldo_->text();
        std::optional<std::string> anfangssaldo;
        if (!saldo.isEmpty()) {
            anfangssaldo = saldo.toStdString();
            backtest::AnfangssaldoPruefen("Anfangssaldo", *anfangssaldo);
        }
        const Spielauswahl spiele =
            backtest::SpielauswahlLesen("Spiele", spiele_->currentData().toString().toStdString());
        vorhaben.Vorspann = backtest::Vorspannzeilen(anfangssaldo, spiele);
    } catch (const rahmen::Werkzeugfehler& fehler) {
        Fehler(QString::fromStdString(fehler.what()));
        return false;
    }
    vorhaben.Quelle = *quelle_;
    vorhaben.Format = static_cast<Permanenzformat>(format_->currentData().toInt());
    vorhaben.Spalten = Verlaufsspalten;
    vorhaben.Bildgroesse = diagramm_->size() * diagramm_->devicePixelRatio();
    vorhaben.Pixelverhaeltnis = diagramm_->devicePixelRatio();
    lauf_->Starten(std::move(vorhaben));
    Laufanzeige(true);
    return true;
}

void Backtestseite::Abbrechen() { lauf_->Abbrechen(); }

bool Backtestseite::Ausschnitt(std::int64_t von, std::int64_t bis)
{
    if (!befund_ || lauf_->Laeuft() || von < 1 || bis < von) return false;
    Backtestvorhaben vorhaben = befund_->Vorhaben();
    vorhaben.Bereich = {von, bis};
    vorhaben.Bildgroesse = diagramm_->size() * diagramm_->devicePixelRatio();
    vorhaben.Pixelverhaeltnis = diagramm_->devicePixelRatio();
    lauf_->Starten(std::move(vorhaben));
    Laufanzeige(true);
    return true;
}

void Backtestseite::GanzerVerlauf()
{
    if (!befund_ || lauf_->Laeuft()) return;
    diagramm_->Zeigen(befund_);
    ganz_->setEnabled(false);
}

// A whole permanence replaces everything shown, a part only the chart.
void Backtestseite::Ergebnis(std::shared_ptr<const Backtestbefund> befund)
{
    if (befund->Vorhaben().IstAusschnitt()) {
        diagramm_->Zeigen(std::move(befund));
        ganz_->setEnabled(true);
    } else {
        Zeigen(std::move(befund));
        ganz_->setEnabled(false);
    }
    Laufanzeige(false);
    emit Beendet();
}

bool Backtestseite::Laeuft() const { return lauf_->Laeuft(); }

void Backtestseite::Laufanzeige(bool laeuft)
{
    auswerten_->setEnabled(!laeuft);
    abbrechen_->setEnabled(laeuft);
    if (laeuft) {
        fortschritt_->setValue(0);
        fortschrittstakt_->start();
    } else {
        fortschrittstakt_->stop();
        fortschritt_->setValue(befund_ ? 1000 : 0);
    }
}

void Backtestseite::Zeigen(std::shared_ptr<const Backtestbefund> befund)
{
    befund_ = std::move(befund);
    const backtest::Statistik& statistik = befund_->Statistik();
    system_->Setzen(bericht::SystemPosten(statistik));
    permanenz_->Setzen(bericht::PermanenzPosten(statistik));
    zahlen_->Setzen(bericht::Zahlentafel(statistik));
    const auto warnung = bericht::Erfassungswarnung(statistik);
    warnung_->setText(warnung ? QString::fromStdString(*warnung) : QString());
    warnung_->setVisible(warnung.has_value());
    diagramm_->Zeigen(befund_);
}

void Backtestseite::Datenfehler(const QString& meldung)
{
    const QString name = quelle_ ? quelle_->Name : QString();
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(Fenstertitel),
                    QStringLiteral("%1: %2").arg(name, meldung), QMessageBox::Ok, this);
    const std::optional<qint64> zeile = Fehlerzeile(meldung);
    QPushButton* zeigen = zeile ? box.addButton(QStringLiteral("&Zeile zeigen"), QMessageBox::ActionRole) : nullptr;
    box.exec();
    if (!zeigen || box.clickedButton() != zeigen) return;
    QMessageBox::information(this, QString::fromUtf8(Fenstertitel),
                             QStringLiteral("Zeile %1 von %2:\n\n%3")
                                 .arg(*zeile)
                                 .arg(name, Zeilentext(*quelle_->Text, *zeile)));
}

void Backtestseite::Fehler(const QString& meldung)
{
    QMessageBox::critical(this, QString::fromUtf8(Fenstertitel), meldung);
}

void Backtestseite::EinstellungenLesen()
{
    const QSettings einstellungen;
    anfangssaldo_->setText(einstellungen.value(QStringLiteral("backtest/anfangssaldo")).toString());
    const int spiele = spiele_->findData(einstellungen.value(QStringLiteral("backtest/spiele"), QStringLiteral("2/3")));
    spiele_->setCurrentIndex(std::max(0, spiele));
}

void Backtestseite::EinstellungenSchreiben() const
{
    QSettings einstellungen;
    einstellungen.setValue(QStringLiteral("backtest/anfangssaldo"), anfangssaldo_->text());
    einstellungen.setValue(QStringLiteral("backtest/spiele"), spiele_->currentData());
}

}  // namespace tarvello::auswertung
