#include "auswertung/vergleichsseite.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QSplitter>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "auswertung/einstellungen.h"
#include "auswertung/formularfelder.h"
#include "auswertung/laufleiste.h"
#include "auswertung/vergleichsbefund.h"
#include "auswertung/vergleichsdiagrammfeld.h"
#include "auswertung/vergleichslauf.h"
#include "auswertung/vergleichsmodell.h"
#include "rahmen/werkzeugfehler.h"
#include "simulation/variante.h"

namespace tarvello::auswertung {
namespace {

// What the page offers before the player made a list of his own: the
// plain system, the favourites game added, and session stops.
const QStringList Anfangsvarianten{QStringLiteral("spiele=2/3"), QStringLiteral("spiele=2/3,favoriten"),
                                   QStringLiteral("spiele=2/3 sitzungsgewinn=200 sitzungsverlust=300")};

// A variant of the list is named as tarvello-sim names the n-th --variante.
std::string Variantenname(int nummer) { return "Variante " + std::to_string(nummer); }

// A setting "name=wert" of the variant fields; nothing for an empty field.
QString Einstellung(const char* name, const QString& wert)
{
    return wert.isEmpty() ? QString() : QStringLiteral(" %1=%2").arg(QLatin1String(name), wert);
}

}  // namespace

Vergleichsseite::Vergleichsseite(QWidget* eltern)
    : QWidget(eltern),
      lauf_(new Vergleichslauf(this)),
      leiste_(new Laufleiste([this] { return lauf_->Sitzungen(); })),
      varianten_(new Vergleichsmodell(this)),
      differenzen_(new Vergleichsmodell(this))
{
    diagramm_ = new Vergleichsdiagrammfeld;
    auto* berichtsgruppe = new QGroupBox(QStringLiteral("Bericht"));
    auto* berichtsspalte = new QVBoxLayout(berichtsgruppe);
    // The columns as wide as their figures, side by side as in the text
    // report, rather than the last one stretched across the page.
    for (auto [modell, name] : {std::pair{varianten_, QStringLiteral("Varianten nebeneinander")},
                                std::pair{differenzen_, QStringLiteral("Gepaarte Differenzen")}}) {
        QTableView* tabelle = Tabellenansicht(modell, name);
        tabelle->horizontalHeader()->setStretchLastSection(false);
        if (modell == differenzen_)
            berichtsspalte->addWidget(new QLabel(QStringLiteral("Gepaarte Differenzen zur Referenz (Variante 1):")));
        berichtsspalte->addWidget(tabelle, modell == varianten_ ? 3 : 2);
    }

    auto* teiler = new QSplitter(Qt::Vertical);
    teiler->addWidget(diagramm_);
    teiler->addWidget(berichtsgruppe);
    teiler->setStretchFactor(0, 1);
    teiler->setStretchFactor(1, 1);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Formular());
    spalte->addWidget(teiler, 1);

    connect(leiste_, &Laufleiste::Starten, this, &Vergleichsseite::Starten);
    connect(leiste_, &Laufleiste::Abbrechen, this, &Vergleichsseite::Abbrechen);
    connect(lauf_, &Vergleichslauf::Fertig, this, [this](std::shared_ptr<const Vergleichsbefund> befund) {
        Zeigen(std::move(befund));
        leiste_->Beendet(true, QStringLiteral("fertig, Seed %1").arg(befund_->Auftrag().Seed));
        emit Beendet();
    });
    connect(lauf_, &Vergleichslauf::Fehlgeschlagen, this, [this](const QString& meldung) {
        leiste_->Beendet(befund_ != nullptr, QStringLiteral("fehlgeschlagen"));
        Fehler(meldung);
        emit Beendet();
    });
    connect(lauf_, &Vergleichslauf::Abgebrochen, this, [this] {
        leiste_->Beendet(befund_ != nullptr, QStringLiteral("abgebrochen"));
        emit Beendet();
    });
    EinstellungenLesen();
}

Vergleichsseite::~Vergleichsseite() = default;

QWidget* Vergleichsseite::Formular()
{
    sitzungenFeld_ = Zahlenfeld(QStringLiteral("Sitzungen"), QStringLiteral("10000"));
    coupsFeld_ = Zahlenfeld(QStringLiteral("Coups"), QStringLiteral("1000"));
    seedFeld_ = Zahlenfeld(QStringLiteral("Seed"));
    seedFeld_->setPlaceholderText(QStringLiteral("leer: wird gezogen"));
    threadsFeld_ = Zahlenfeld(QStringLiteral("Threads"), QString::number(std::max(1, QThread::idealThreadCount())));
    ruinFeld_ = Zahlenfeld(QStringLiteral("Ruin"), QStringLiteral("0"));

    auto* gemeinsam = new QFormLayout;
    gemeinsam->addRow(QStringLiteral("&Sitzungen:"), sitzungenFeld_);
    gemeinsam->addRow(QStringLiteral("C&oups je Sitzung:"), coupsFeld_);
    gemeinsam->addRow(QStringLiteral("S&eed:"), seedFeld_);
    gemeinsam->addRow(QStringLiteral("T&hreads:"), threadsFeld_);
    gemeinsam->addRow(QStringLiteral("&Ruin bei Saldo ≤"), ruinFeld_);
    BeschriftungenVerbinden(gemeinsam);

    auto* formular = new QWidget;
    auto* raster = new QVBoxLayout(formular);
    raster->setContentsMargins(0, 0, 0, 0);
    auto* spalten = new QHBoxLayout;
    spalten->addLayout(gemeinsam);
    spalten->addWidget(Variantenwahl(), 1);
    raster->addLayout(spalten);
    raster->addWidget(leiste_);
    return formular;
}

// The fields of one variant, the buttons that add it to the list and
// remove one from it, and the list.
QWidget* Vergleichsseite::Variantenwahl()
{
    spiele_ = Spielefeld();
    anfangssaldoFeld_ = Zahlenfeld(QStringLiteral("Anfangssaldo"));
    anfangssaldoFeld_->setPlaceholderText(QStringLiteral("wie beim Programmstart"));
    gewinnFeld_ = Zahlenfeld(QStringLiteral("Sitzungsgewinn"));
    gewinnFeld_->setPlaceholderText(QStringLiteral("kein Stopp"));
    verlustFeld_ = Zahlenfeld(QStringLiteral("Sitzungsverlust"));
    verlustFeld_->setPlaceholderText(QStringLiteral("kein Stopp"));
    hinzufuegen_ = new QPushButton(QStringLiteral("&Hinzufügen"));
    entfernen_ = new QPushButton(QStringLiteral("Ent&fernen"));
    liste_ = new QListWidget;
    liste_->setAccessibleName(QStringLiteral("Varianten"));
    connect(hinzufuegen_, &QPushButton::clicked, this, &Vergleichsseite::Hinzufuegen);
    connect(entfernen_, &QPushButton::clicked, this, &Vergleichsseite::Entfernen);

    auto* felder = new QFormLayout;
    felder->addRow(QStringLiteral("S&piele:"), spiele_);
    felder->addRow(QStringLiteral("Anfangs&saldo:"), anfangssaldoFeld_);
    felder->addRow(QStringLiteral("Sitzungs&gewinn (Stücke):"), gewinnFeld_);
    felder->addRow(QStringLiteral("Sitzungs&verlust (Stücke):"), verlustFeld_);
    BeschriftungenVerbinden(felder);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(hinzufuegen_);
    knoepfe->addWidget(entfernen_);
    knoepfe->addStretch(1);
    felder->addRow(knoepfe);

    auto* gruppe = new QGroupBox(QStringLiteral("Varianten (die erste ist die Referenz)"));
    auto* zeile = new QHBoxLayout(gruppe);
    zeile->addLayout(felder);
    zeile->addWidget(liste_, 1);
    return gruppe;
}

bool Vergleichsseite::Hinzufuegen()
{
    if (liste_->count() >= static_cast<int>(simulation::HoechstensVarianten)) {
        Fehler(QStringLiteral("Höchstens acht Varianten: bitte erst eine entfernen."));
        return false;
    }
    const QString text = QStringLiteral("spiele=") + spiele_->currentData().toString() +
                         Einstellung("anfangssaldo", anfangssaldoFeld_->text()) +
                         Einstellung("sitzungsgewinn", gewinnFeld_->text()) +
                         Einstellung("sitzungsverlust", verlustFeld_->text());
    try {
        const simulation::Variante variante =
            simulation::Variante::Lesen(Variantenname(liste_->count() + 1), text.toStdString());
        liste_->addItem(QString::fromStdString(variante.Text()));
    } catch (const rahmen::Werkzeugfehler& fehler) {
        Fehler(QString::fromStdString(fehler.what()));
        return false;
    }
    liste_->setCurrentRow(liste_->count() - 1);
    return true;
}

void Vergleichsseite::Entfernen()
{
    delete liste_->takeItem(liste_->currentRow());
}

QStringList Vergleichsseite::Varianten() const
{
    QStringList varianten;
    for (int zeile = 0; zeile < liste_->count(); ++zeile) varianten.append(liste_->item(zeile)->text());
    return varianten;
}

void Vergleichsseite::VariantenSetzen(const QStringList& varianten)
{
    liste_->clear();
    liste_->addItems(varianten);
}

bool Vergleichsseite::Starten()
{
    if (lauf_->Laeuft()) return false;
    if (liste_->count() < static_cast<int>(simulation::WenigstensVarianten)) {
        Fehler(QStringLiteral("Mindestens zwei Varianten: eine allein vergleicht nichts."));
        return false;
    }
    simulation::Simulationsauftrag auftrag;
    std::vector<simulation::Variante> varianten;
    bool seedGezogen = false;
    try {
        auftrag.Sitzungen = Feldwert<std::uint64_t>(sitzungenFeld_, 1, simulation::HoechstensSitzungen);
        auftrag.Coups = Feldwert<std::uint32_t>(coupsFeld_, 1, simulation::HoechstensCoups);
        seedGezogen = seedFeld_->text().isEmpty();
        auftrag.Seed = seedGezogen ? QRandomGenerator::system()->generate64()
                                   : Feldwert<std::uint64_t>(seedFeld_, 0, UINT64_MAX);
        auftrag.Threads = Feldwert<unsigned>(threadsFeld_, 1, simulation::HoechstensThreads);
        auftrag.Ruin = Feldwert<std::int32_t>(ruinFeld_, INT32_MIN, INT32_MAX);
        // The list may come from the settings file: checked again.
        for (int zeile = 0; zeile < liste_->count(); ++zeile)
            varianten.push_back(
                simulation::Variante::Lesen(Variantenname(zeile + 1), liste_->item(zeile)->text().toStdString()));
    } catch (const rahmen::Werkzeugfehler& fehler) {
        Fehler(QString::fromStdString(fehler.what()));
        return false;
    }
    auftrag.Faecherspalten = simulation::Faecherbreite;
    // Every session is played once per variant.
    const auto sitzungen = auftrag.Sitzungen;
    const double coups = static_cast<double>(auftrag.Coups) * static_cast<double>(varianten.size());
    lauf_->Starten(std::move(auftrag), std::move(varianten), seedGezogen);
    leiste_->Gestartet(sitzungen, coups);
    return true;
}

void Vergleichsseite::Abbrechen() { lauf_->Abbrechen(); }

bool Vergleichsseite::Laeuft() const { return lauf_->Laeuft(); }

void Vergleichsseite::Zeigen(std::shared_ptr<const Vergleichsbefund> befund)
{
    befund_ = std::move(befund);
    varianten_->Setzen(befund_->Varianten());
    differenzen_->Setzen(befund_->Differenzen());
    diagramm_->Zeigen(befund_);
}

void Vergleichsseite::Fehler(const QString& meldung)
{
    QMessageBox::critical(this, QString::fromUtf8(Fenstertitel), meldung);
}

void Vergleichsseite::EinstellungenLesen()
{
    const QSettings einstellungen;
    const auto lesen = [&](QLineEdit* feld, const char* schluessel) {
        feld->setText(einstellungen.value(QString::fromUtf8(schluessel), feld->text()).toString());
    };
    lesen(sitzungenFeld_, "vergleich/sitzungen");
    lesen(coupsFeld_, "vergleich/coups");
    lesen(seedFeld_, "vergleich/seed");
    lesen(threadsFeld_, "vergleich/threads");
    lesen(ruinFeld_, "vergleich/ruin");
    VariantenSetzen(einstellungen.value(QStringLiteral("vergleich/varianten"), Anfangsvarianten).toStringList());
}

void Vergleichsseite::EinstellungenSchreiben() const
{
    QSettings einstellungen;
    einstellungen.setValue(QStringLiteral("vergleich/sitzungen"), sitzungenFeld_->text());
    einstellungen.setValue(QStringLiteral("vergleich/coups"), coupsFeld_->text());
    einstellungen.setValue(QStringLiteral("vergleich/seed"), seedFeld_->text());
    einstellungen.setValue(QStringLiteral("vergleich/threads"), threadsFeld_->text());
    einstellungen.setValue(QStringLiteral("vergleich/ruin"), ruinFeld_->text());
    einstellungen.setValue(QStringLiteral("vergleich/varianten"), Varianten());
}

}  // namespace tarvello::auswertung
