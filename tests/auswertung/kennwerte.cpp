/*
 * Checks a table model against a JSON document, both speaking one form of key: the JSON pointer
 * without its leading slash. One function walks the rows and notes in a set the keys it has met;
 * the other gathers the keys the document holds, so that a caller can set the two side by side.
 */
#include "kennwerte.h"

#include <QVariantMap>
#include <QtTest>

#include "auswertung/postenmodell.h"

using nlohmann::json;

namespace {

// A name as a step of a JSON pointer: "2/3_gesetz" is "2~13_gesetz".
std::string Schritt(std::string name)
{
    // The search resumes at the replacement, which holds no slash itself, so the loop ends after
    // the last one.
    for (std::size_t pos = 0; (pos = name.find('/', pos)) != std::string::npos;) name.replace(pos, 1, "~1");
    return name;
}

void Sammeln(const json& wert, const std::string& pfad, Felder felder, std::set<std::string>& ziel)
{
    // With Auslassen an array matches neither branch and leaves no key; with JedesElement items()
    // names its elements by index, as in "name/0".
    if (wert.is_object() || (wert.is_array() && felder == Felder::JedesElement)) {
        for (const auto& [name, inhalt] : wert.items())
            Sammeln(inhalt, pfad.empty() ? Schritt(name) : pfad + "/" + Schritt(name), felder, ziel);
    } else if (!wert.is_array()) {
        ziel.insert(pfad);
    }
}

}  // namespace

void KennwerteVergleichen(const tarvello::auswertung::Postenmodell& tabelle, const json& erwartet,
                          std::set<std::string>& gesehen)
{
    using tarvello::auswertung::Postenmodell;
    for (int zeile = 0; zeile < tabelle.rowCount(); ++zeile) {
        const QVariantMap werte = tabelle.index(zeile, 0).data(Postenmodell::Kennwertrolle).toMap();
        for (auto it = werte.cbegin(); it != werte.cend(); ++it) {
            const std::string pfad = it.key().toStdString();
            const json::json_pointer zeiger("/" + pfad);
            // QVERIFY2 returns from this function on a failure, so at() below is not reached with
            // a key that is absent and would throw.
            QVERIFY2(erwartet.contains(zeiger), pfad.c_str());
            const json& wert = erwartet.at(zeiger);
            gesehen.insert(pfad);
            if (wert.is_null())
                QVERIFY2(!it.value().isValid(), pfad.c_str());
            else if (wert.is_boolean())
                QVERIFY2(it.value().toDouble() == (wert.get<bool>() ? 1.0 : 0.0), pfad.c_str());
            else
                QVERIFY2(it.value().toDouble() == wert.get<double>(), pfad.c_str());
        }
    }
}

std::set<std::string> Kennwertschluessel(const json& wert, Felder felder)
{
    std::set<std::string> schluessel;
    Sammeln(wert, "", felder, schluessel);
    return schluessel;
}
