#include "auswertung/achsenformular.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "auswertung/formularfeld.h"
#include "auswertung/formularwerte.h"
#include "rahmen/werkzeugfehler.h"

namespace tarvello::auswertung {
namespace {

// The choice's data for no second axis: a word the setting names never are.
const QString KeineAchse = QStringLiteral("keine");

// The library's message with the option named as the window's field.
[[noreturn]] void Umbenannt(const rahmen::Werkzeugfehler& fehler, const QString& name)
{
    QString meldung = QString::fromStdString(fehler.what());
    meldung.replace(QStringLiteral("--raster:"), name + QLatin1Char(':'));
    throw rahmen::Werkzeugfehler(meldung.toStdString());
}

QComboBox* Einstellungsfeld(int nummer)
{
    auto* feld = new QComboBox;
    // The settings by the names tarvello-sim's --raster and --variante take.
    feld->addItem(QStringLiteral("maxverlust (Maximaler Verlust)"), QStringLiteral("maxverlust"));
    feld->addItem(QStringLiteral("anfangssaldo (Anfangssaldo)"), QStringLiteral("anfangssaldo"));
    feld->addItem(QStringLiteral("sitzungsgewinn (Sitzungsgewinn)"), QStringLiteral("sitzungsgewinn"));
    feld->addItem(QStringLiteral("sitzungsverlust (Sitzungsverlust)"), QStringLiteral("sitzungsverlust"));
    if (nummer > 1) feld->addItem(QStringLiteral("keine"), KeineAchse);
    feld->setAccessibleName(QStringLiteral("Achse %1").arg(nummer));
    return feld;
}

Formularfeld* Zahlfeld(int nummer, const QString& name, const char* vorgabe, Formularfeld::Pruefung pruefung)
{
    return new Formularfeld(QStringLiteral("Achse %1 %2").arg(nummer).arg(name),
                            QStringLiteral("achse%1%2").arg(nummer).arg(name.toLower()), QString::fromLatin1(vorgabe),
                            std::move(pruefung));
}

// An end of the axis: a value of the setting chosen beside it, with that
// setting's own message, as tarvello-sim checks a --variante; anything
// while the axis is none.
Formularfeld::Pruefung Endwert(const QComboBox* einstellung)
{
    return [einstellung](std::string_view name, std::string_view text) {
        const QString gewaehlt = einstellung->currentData().toString();
        if (gewaehlt != KeineAchse) simulation::Rasterwert(name, gewaehlt.toStdString(), text);
    };
}

// A step: any whole number, which the tool's reader then checks with its
// own message ("Schritt 0 … er muss mindestens 1 sein"); any other text
// is told the steps that make sense, the settings being 32-bit values that
// lie no further apart than this.
Formularfeld::Pruefung Schrittwert()
{
    return [](std::string_view name, std::string_view text) {
        try {
            rahmen::GanzzahlLesen<std::int64_t>(name, text, INT64_MIN, INT64_MAX);
        } catch (const rahmen::Werkzeugfehler&) {
            rahmen::GanzzahlLesen<std::int64_t>(name, text, 1, std::numeric_limits<std::int32_t>::max());
        }
    };
}

}  // namespace

Achsenformular::Achse Achsenformular::Anlegen(int nummer, const char* einstellung, const char* von, const char* bis,
                                              const char* schritt)
{
    QComboBox* einstellungsfeld = Einstellungsfeld(nummer);
    Achse achse{einstellungsfeld, Zahlfeld(nummer, QStringLiteral("von"), von, Endwert(einstellungsfeld)),
                Zahlfeld(nummer, QStringLiteral("bis"), bis, Endwert(einstellungsfeld)),
                Zahlfeld(nummer, QStringLiteral("Schritt"), schritt, Schrittwert())};
    achse.Einstellung->setCurrentIndex(achse.Einstellung->findData(QString::fromLatin1(einstellung)));
    return achse;
}

// At first the two settings a player tunes most: where the system's own
// loss limit lies and where he leaves the table, 3 × 3 cells.
Achsenformular::Achsenformular()
    : achsen_{Anlegen(1, "maxverlust", "50", "150", "50"), Anlegen(2, "sitzungsverlust", "100", "300", "100")}
{
}

void Achsenformular::Zeilen(QGridLayout* raster) const
{
    const QString koepfe[] = {QStringLiteral("Einstellung"), QStringLiteral("von"), QStringLiteral("bis"),
                              QStringLiteral("Schritt")};
    for (int spalte = 0; spalte < 4; ++spalte) raster->addWidget(new QLabel(koepfe[spalte]), 0, spalte + 1);
    for (int i = 0; i < static_cast<int>(achsen_.size()); ++i) {
        const Achse& achse = achsen_[static_cast<std::size_t>(i)];
        auto* beschriftung = new QLabel(QStringLiteral("Achse &%1:").arg(i + 1));
        beschriftung->setBuddy(achse.Einstellung);
        raster->addWidget(beschriftung, i + 1, 0);
        raster->addWidget(achse.Einstellung, i + 1, 1);
        raster->addWidget(achse.Von, i + 1, 2);
        raster->addWidget(achse.Bis, i + 1, 3);
        raster->addWidget(achse.Schritt, i + 1, 4);
    }
}

void Achsenformular::Merken(Formularwerte& werte) const
{
    for (std::size_t i = 0; i < achsen_.size(); ++i) {
        werte.Merken(QStringLiteral("achse%1").arg(i + 1), achsen_[i].Einstellung);
        for (Formularfeld* feld : {achsen_[i].Von, achsen_[i].Bis, achsen_[i].Schritt}) werte.Merken(feld);
    }
}

std::vector<simulation::Rasterachse> Achsenformular::Achsen() const
{
    std::vector<simulation::Rasterachse> achsen;
    for (std::size_t i = 0; i < achsen_.size(); ++i) {
        const Achse& achse = achsen_[i];
        const QString name = achse.Einstellung->currentData().toString();
        if (name == KeineAchse) continue;
        // Each field first, named as the field, its ends with the
        // setting's own message; then the axis as the tool spells it,
        // through the tool's reader.
        const std::string einstellung = name.toStdString();
        const auto wert = [&einstellung](const Formularfeld* feld) {
            return std::to_string(
                simulation::Rasterwert(feld->accessibleName().toStdString(), einstellung, feld->Text()));
        };
        const std::string text = einstellung + "=" + wert(achse.Von) + ".." + wert(achse.Bis) + "/" +
                                 std::to_string(achse.Schritt->Zahlwert<std::int64_t>());
        try {
            achsen.push_back(simulation::Rasterachse::Lesen(text));
        } catch (const rahmen::Werkzeugfehler& fehler) {
            Umbenannt(fehler, QStringLiteral("Achse %1").arg(i + 1));
        }
    }
    try {
        simulation::RasterachsenPruefen(achsen);
    } catch (const rahmen::Werkzeugfehler& fehler) {
        Umbenannt(fehler, QStringLiteral("Raster"));
    }
    return achsen;
}

}  // namespace tarvello::auswertung
