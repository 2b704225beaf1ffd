/*
 * Collects CSV lines in the single string text_, to which each call appends, so the order of calls
 * is the order in the file. Titles, heads and rows pass through Zeile and are quoted there where
 * needed; the block methods close with Leerzeile, so a caller adds no gap of its own.
 */
#include "auswertung/csvtext.h"

namespace tarvello::auswertung {
namespace {

std::string Feld(const std::string& text)
{
    if (text.find_first_of(";\"\n") == std::string::npos) return text;
    std::string feld = "\"";
    for (const char c : text) {
        if (c == '"') feld += '"';
        feld += c;
    }
    return feld + '"';
}

}  // namespace

void Csvtext::Zeile(const std::vector<std::string>& felder)
{
    // The separator goes before every field but the first; an empty list leaves just the line end.
    for (std::size_t i = 0; i < felder.size(); ++i) text_ += (i ? ";" : "") + Feld(felder[i]);
    text_ += '\n';
}

void Csvtext::Posten(const std::string& titel, const std::vector<bericht::Posten>& posten)
{
    Zeile({titel});
    Zeile({"Posten", "Wert", "Bemerkung"});
    for (const bericht::Posten& p : posten) Zeile({p.Name, p.Wert, p.Bemerkung});
    Leerzeile();
}

void Csvtext::Absaetze(const std::vector<std::string>& absaetze)
{
    for (const std::string& absatz : absaetze) Zeile({absatz});
    Leerzeile();
}

void Csvtext::Tabelle(const std::string& titel, const bericht::Vergleichstabelle& tabelle)
{
    Zeile({titel});
    std::vector<std::string> kopf{"Posten"};
    kopf.insert(kopf.end(), tabelle.Kopf.begin(), tabelle.Kopf.end());
    Zeile(kopf);
    for (const bericht::Vergleichszeile& zeile : tabelle.Zeilen) {
        // The name takes the column headed Posten, so the values start under the first head from
        // Kopf.
        std::vector<std::string> felder{zeile.Name};
        felder.insert(felder.end(), zeile.Werte.begin(), zeile.Werte.end());
        Zeile(felder);
    }
    Leerzeile();
}

void Csvtext::Tabelle(const std::string& titel, const bericht::Rastertabelle& tabelle)
{
    Zeile({titel});
    Zeile(tabelle.Kopf);
    for (const std::vector<std::string>& zeile : tabelle.Zeilen) Zeile(zeile);
    Leerzeile();
}

}  // namespace tarvello::auswertung
