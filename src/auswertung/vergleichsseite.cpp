#include "auswertung/vergleichsseite.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <string>
#include <utility>
#include <vector>

#include "auswertung/formularfelder.h"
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
std::string Variantenname(qsizetype nummer) { return "Variante " + std::to_string(nummer); }

// The variants as the page reads them from its list; throws
// rahmen::Werkzeugfehler naming the first one refused.
std::vector<simulation::Variante> VariantenLesen(const QStringList& texte)
{
    std::vector<simulation::Variante> varianten;
    for (qsizetype i = 0; i < texte.size(); ++i)
        varianten.push_back(simulation::Variante::Lesen(Variantenname(i + 1), texte[i].toStdString()));
    return varianten;
}

// A list from the settings file the page would take: no more than it holds,
// each variant as tarvello-sim reads it.
bool ListeGilt(const QVariant& wert)
{
    const QStringList texte = wert.toStringList();
    if (texte.size() > static_cast<qsizetype>(simulation::HoechstensVarianten)) return false;
    try {
        VariantenLesen(texte);
        return true;
    } catch (const rahmen::Werkzeugfehler&) {
        return false;
    }
}

}  // namespace

Vergleichsseite::Vergleichsseite(QWidget* eltern)
    : Ergebnisseite({QStringLiteral("vergleich"), QStringLiteral("&Vergleich"),
                     QStringLiteral("Nicht genug Arbeitsspeicher für diesen Vergleich."), QStringLiteral("S&tarten"),
                     QStringLiteral("Vergleichsdiagramm"),
                     QStringLiteral("Noch kein Vergleich.\n„Starten“ spielt die Varianten auf denselben Zufallszahlen.")},
                    eltern),
      liste_(new QListWidget),
      kopf_(new QLabel),
      texte_(new QPlainTextEdit),
      varianten_(new Vergleichsmodell(this)),
      differenzen_(new Vergleichsmodell(this))
{
    auto* gemeinsam = new QFormLayout;
    laufformular_.Zeilen(gemeinsam);
    Aufbauen(Zweispaltig(gemeinsam, Variantenwahl(), 1), Berichtsteil(), 1, 1);

    laufformular_.Merken(Werte());
    Werte().Merken({QStringLiteral("varianten"), Anfangsvarianten, ListeGilt}, [this] { return QVariant(Varianten()); },
                   [this](const QVariant& wert) { VariantenSetzen(wert.toStringList()); });
    EinstellungenLesen();
}

// The fields of one variant, the buttons that add it to the list and
// remove one from it, and the list.
QWidget* Vergleichsseite::Variantenwahl()
{
    auto* hinzufuegen = new QPushButton(QStringLiteral("&Hinzufügen"));
    auto* entfernen = new QPushButton(QStringLiteral("Ent&fernen"));
    liste_->setAccessibleName(QStringLiteral("Varianten"));
    connect(hinzufuegen, &QPushButton::clicked, this, &Vergleichsseite::Hinzufuegen);
    connect(entfernen, &QPushButton::clicked, this, &Vergleichsseite::Entfernen);

    auto* felder = new QFormLayout;
    einstellungen_.Zeilen(felder);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(hinzufuegen);
    knoepfe->addWidget(entfernen);
    knoepfe->addStretch(1);
    felder->addRow(knoepfe);

    auto* gruppe = new QGroupBox(QStringLiteral("Varianten (die erste ist die Referenz)"));
    auto* zeile = new QHBoxLayout(gruppe);
    zeile->addLayout(felder);
    zeile->addWidget(liste_, 1);
    return gruppe;
}

// What was played above the two tables, each with its columns as wide as
// their figures, side by side as in the text report, rather than the last
// one stretched across the page.
QWidget* Vergleichsseite::Berichtsteil()
{
    auto* gruppe = new QGroupBox(QStringLiteral("Bericht"));
    auto* spalte = new QVBoxLayout(gruppe);
    kopf_->setAccessibleName(QStringLiteral("Gespielt"));
    kopf_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    kopf_->setWordWrap(true);
    spalte->addWidget(kopf_);
    for (auto [modell, name] : {std::pair{varianten_, QStringLiteral("Varianten nebeneinander")},
                                std::pair{differenzen_, QStringLiteral("Gepaarte Differenzen")}}) {
        QTableView* tabelle = Tabellenansicht(modell, name);
        tabelle->horizontalHeader()->setStretchLastSection(false);
        if (modell == differenzen_)
            spalte->addWidget(new QLabel(QStringLiteral("Gepaarte Differenzen zur Referenz (Variante 1):")));
        spalte->addWidget(tabelle, modell == varianten_ ? 3 : 2);
    }
    // The sentences scroll in a pane of their own, so that long ones never
    // squeeze the tables.
    texte_->setReadOnly(true);
    texte_->setAccessibleName(QStringLiteral("Im Klartext"));
    spalte->addWidget(texte_, 2);
    return gruppe;
}

QString Vergleichsseite::Kopf() const { return kopf_->text(); }

QString Vergleichsseite::Urteile() const { return texte_->toPlainText().section(QStringLiteral("\n\n"), 0, 0); }

QString Vergleichsseite::Hinweise() const { return texte_->toPlainText().section(QStringLiteral("\n\n"), 1); }

bool Vergleichsseite::Hinzufuegen()
{
    if (liste_->count() >= static_cast<int>(simulation::HoechstensVarianten)) {
        Fehler(QStringLiteral("Höchstens acht Varianten: bitte erst eine entfernen."));
        return false;
    }
    try {
        const simulation::Variante variante =
            simulation::Variante::Lesen(Variantenname(liste_->count() + 1), einstellungen_.Variantentext().toStdString());
        liste_->addItem(QString::fromStdString(variante.Text()));
    } catch (const rahmen::Werkzeugfehler& fehler) {
        Fehler(QString::fromStdString(fehler.what()));
        return false;
    }
    liste_->setCurrentRow(liste_->count() - 1);
    return true;
}

void Vergleichsseite::Entfernen() { delete liste_->takeItem(liste_->currentRow()); }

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

Vergleichsvorhaben Vergleichsseite::Lesen() const
{
    if (liste_->count() < static_cast<int>(simulation::WenigstensVarianten))
        throw rahmen::Werkzeugfehler("Mindestens zwei Varianten: eine allein vergleicht nichts.");
    return {laufformular_.Vorhaben(), VariantenLesen(Varianten())};
}

void Vergleichsseite::Darstellen(const Vergleichsbefund& befund)
{
    QStringList kopf;
    for (const bericht::Vergleichszeile& zeile : befund.Kopf())
        kopf << QStringLiteral("%1: %2").arg(QString::fromStdString(zeile.Name), QString::fromStdString(zeile.Werte.front()));
    kopf_->setText(kopf.join(QStringLiteral(" · ")));
    varianten_->Setzen(befund.Varianten());
    differenzen_->Setzen(befund.Differenzen());
    // The verdicts first, the answer in words, then what the marks and the
    // two results mean.
    QStringList texte{QString::fromStdString(std::string(bericht::Urteilskopf))};
    for (const std::string& urteil : befund.Urteile()) texte << QString::fromStdString(urteil);
    texte << QString();
    for (const std::string& hinweis : befund.Hinweise()) texte << QString::fromStdString(hinweis);
    texte_->setPlainText(texte.join(QLatin1Char('\n')));
}

}  // namespace tarvello::auswertung
