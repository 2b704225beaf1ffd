/*
 * Sets the text reports' lines on an Ausgabe: labelled figures, wrapped paragraphs and tables. A
 * table takes two passes, because a column's width is known only after each cell in it has become
 * text: the first turns cells into strings and widens the columns, the second writes heading and
 * rows with those widths. Widths count characters through Zeichenzahl, not bytes, so umlauts do
 * not shift a column.
 */
#include "bericht/textsatz.h"

#include <algorithm>

#include "bericht/umbruch.h"
#include "rahmen/ausgabe.h"
#include "rahmen/utf8.h"

namespace tarvello::bericht {

void BeschriftetSchreiben(rahmen::Ausgabe& aus, std::string_view name, std::string_view text)
{
    aus.Text(name);
    aus.Zeichen(':');
    // The name and its colon count together: "Seed" takes 5, leaving 32 blanks. Capping at 36
    // keeps the unsigned subtraction from wrapping and leaves one blank after a longer name.
    aus.Leerzeichen(Beschriftungsbreite - std::min(Beschriftungsbreite - 1, rahmen::Zeichenzahl(name) + 1));
    aus.Text(text);
    aus.Zeilenende();
}

void AbsaetzeSchreiben(rahmen::Ausgabe& aus, const std::vector<std::string>& absaetze)
{
    for (const std::string& absatz : absaetze)
        for (const std::string& zeile : Umbrechen(absatz, Absatzbreite)) {
            aus.Text(zeile);
            aus.Zeilenende();
        }
}

std::string Zellentext(const Tabellenzelle& zelle, const Tabellenspalte& spalte)
{
    // Gleich is asked first, so a cell that is also marked shows "=" only.
    if (zelle.Gleich) return zelle.Text + " " + std::string(Gleichmarke);
    if (zelle.Markiert) return zelle.Text + " " + std::string(Marke);
    if (zelle.Geprueft && spalte.Markenplatz) return zelle.Text + std::string(1 + Marke.size(), ' ');
    return zelle.Text;
}

void TabelleSchreiben(rahmen::Ausgabe& aus, const Berichtstabelle& tabelle)
{
    const std::vector<Tabellenspalte>& spalten = tabelle.Spalten;
    std::vector<std::string> kopf;
    std::vector<std::size_t> breiten;
    for (const Tabellenspalte& spalte : spalten) {
        kopf.push_back(spalte.Kopf);
        breiten.push_back(rahmen::Zeichenzahl(spalte.Kopf));
    }
    if (tabelle.Beschriftungsspalte && !breiten.empty()) {
        kopf.front().clear();
        // 37 - 2 = 35, so with the gap the next column starts at 37; a longer label still widens
        // it below.
        breiten.front() = Beschriftungsbreite - Spaltenabstand;
    }
    std::vector<std::vector<std::string>> zeilen;
    for (const std::vector<Tabellenzelle>& zeile : tabelle.Zeilen) {
        std::vector<std::string>& texte = zeilen.emplace_back();
        for (std::size_t i = 0; i < zeile.size() && i < spalten.size(); ++i) {
            texte.push_back(Zellentext(zeile[i], spalten[i]));
            breiten[i] = std::max(breiten[i], rahmen::Zeichenzahl(texte.back()));
        }
    }
    const auto schreiben = [&](const std::vector<std::string>& texte) {
        for (std::size_t i = 0; i < texte.size(); ++i) {
            if (i > 0) aus.Leerzeichen(Spaltenabstand);
            // Cannot wrap below zero: the width is the maximum over these same texts.
            const std::size_t luecke = breiten[i] - rahmen::Zeichenzahl(texte[i]);
            if (spalten[i].Ausgerichtet == Ausrichtung::Rechts) aus.Leerzeichen(luecke);
            aus.Text(texte[i]);
            if (spalten[i].Ausgerichtet == Ausrichtung::Links && i + 1 < texte.size()) aus.Leerzeichen(luecke);
        }
        aus.Zeilenende();
    };
    schreiben(kopf);
    for (const std::vector<std::string>& texte : zeilen) schreiben(texte);
}

}  // namespace tarvello::bericht
