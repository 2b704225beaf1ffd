/*
 * Appends the blocks of a report to one growing string, in the order of the calls. Rows of fields
 * go through Zeile, which quotes by way of Feld and ends the line, so the block methods pass raw
 * text and must not quote it themselves. Posten, Kopf, Absaetze and Tabelle close with an empty
 * line, which keeps the next block apart.
 */
#include "bericht/csvtext.h"


namespace tarvello::bericht {
namespace {

std::string Feld(const std::string& text)
{
    if (text.find_first_of(";\"\n") == std::string::npos) return text;
    std::string feld = "\"";
    for (const char c : text) {
        // A quote inside a quoted field is doubled, otherwise it would end the field: a"b becomes
        // "a""b".
        if (c == '"') feld += '"';
        feld += c;
    }
    return feld + '"';
}

}  // namespace

void Csvtext::Zeile(const std::vector<std::string>& felder)
{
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

void Csvtext::Kopf(const std::vector<bericht::Posten>& posten)
{
    for (const bericht::Posten& p : posten) Zeile({p.Name, p.Wert});
    Leerzeile();
}

void Csvtext::Absaetze(const std::vector<std::string>& absaetze)
{
    for (const std::string& absatz : absaetze) Zeile({absatz});
    Leerzeile();
}

void Csvtext::Tabelle(const std::string& titel, const Berichtstabelle& tabelle)
{
    // Which columns carry tested figures, and so a column for their marks.
    std::vector<bool> marken(tabelle.Spalten.size(), false);
    // Needs a pass of its own, because the headings are written before the rows. One tested cell
    // in any row is enough to give its column a mark column; cells beyond the last heading are
    // ignored.
    for (const std::vector<Tabellenzelle>& zeile : tabelle.Zeilen)
        for (std::size_t i = 0; i < zeile.size() && i < marken.size(); ++i)
            if (zeile[i].Geprueft) marken[i] = true;
    Zeile({titel});
    std::vector<std::string> kopf;
    for (std::size_t i = 0; i < tabelle.Spalten.size(); ++i) {
        kopf.push_back(tabelle.Spalten[i].Kopf);
        if (marken[i]) kopf.emplace_back(Markenspalte);
    }
    Zeile(kopf);
    for (const std::vector<Tabellenzelle>& zeile : tabelle.Zeilen) {
        std::vector<std::string> felder;
        for (std::size_t i = 0; i < tabelle.Spalten.size(); ++i) {
            // Stands in for cells missing at the end of a short row, so that the row has as many
            // fields as the headings.
            const Tabellenzelle leer;
            const Tabellenzelle& zelle = i < zeile.size() ? zeile[i] : leer;
            felder.push_back(zelle.Text);
            // An unmarked cell still adds an empty field, or the columns after it would shift
            // left. Gleich goes before Markiert when both are set.
            if (marken[i])
                felder.push_back(zelle.Gleich     ? std::string(Gleichmarke)
                                 : zelle.Markiert ? std::string(Marke)
                                                  : std::string());
        }
        Zeile(felder);
    }
    Leerzeile();
}

}  // namespace tarvello::bericht
