// The table for people, end to end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wiedergabe.h"

namespace {

// Runs the replay program without options, one entry to a line, and compares its table with fixed
// text from the header to the summary. Tabelle starts the run and splits its output: index 0 is
// the header, index n the row of input line n, the last element the summary. Spalten measures how
// wide a terminal shows a row, which the last test needs because bytes and columns differ.
const std::string Kopf =
    "  Zeile     Coup  Eingabe             Gewinn        Saldo  Einsatz  Neustart  Satz / Meldung";

std::vector<std::string> Tabelle(const std::string& eingabe)
{
    // Checked with EXPECT below, as ASSERT cannot stand in a function that returns a value.
    const Programmlauf lauf = Wiedergabe({}, eingabe);
    EXPECT_EQ(lauf.Status, 0) << lauf.Fehler;
    EXPECT_EQ(lauf.Fehler, "");
    return Zeilen(lauf.Ausgabe);
}

TEST(WiedergabeTabelle, KopfZeilenUndSumme)
{
    const auto tabelle = Tabelle("1\n2\nx\n3\n4\n5\n3\n!Anfangssaldo 500\n!Favoritenspiel an\n7\n");
    ASSERT_EQ(tabelle.size(), 12u);  // header, ten rows, summary
    EXPECT_EQ(tabelle.front(), Kopf);
    EXPECT_EQ(tabelle[1], "      1        1  1                        0         1000        0");
    EXPECT_EQ(tabelle[3], "      3           x                                  1000        0            "
                          "'x' ist kein gültiger Integerwert.");
    EXPECT_EQ(tabelle[6], "      6        5  5                        0         1000        5            "
                          "1 2 3 4 5");
    // The row before staked five pieces, one of them on the 3, so 1000 - 5 + 36 = 1031.
    EXPECT_EQ(tabelle[7], "      7        6  3                       36         1031        0  34");
    // A new start balance shifts the balance and keeps the 31 won so far: 1031 - 1000 + 500 = 531.
    EXPECT_EQ(tabelle[8], "      8           !Anfangssaldo 500                   531        0");
    EXPECT_EQ(tabelle.back(), "Summe: 7 Coups, 1 abgelehnt, Einsatz 5, Gewinn 36, Endsaldo 531, "
                              "Neustarts: 32 Neustartgrenze 1, 33 Verlustgrenze 0, 34 Gewinnstop 1");
}

TEST(WiedergabeTabelle, LeereEingabeGibtKopfUndSumme)
{
    const auto tabelle = Tabelle("");
    ASSERT_EQ(tabelle.size(), 2u);
    EXPECT_EQ(tabelle[0], Kopf);
    EXPECT_EQ(tabelle[1], "Summe: 0 Coups, 0 abgelehnt, Einsatz 0, Gewinn 0, Endsaldo 1000, "
                          "Neustarts: 32 Neustartgrenze 0, 33 Verlustgrenze 0, 34 Gewinnstop 0");
}

// Columns a terminal gives the text: enough of the rules for the characters
// used below (East Asian ideographs take two, combining accents none).
std::size_t Spalten(const std::string& text)
{
    std::size_t spalten = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t laenge = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // The mask strips the length bits of the lead byte, 0x0F for three bytes. 漢 is E6 BC A2:
        // 6, then 0x1BC, then 0x6F22, which lies in the range that takes two columns.
        char32_t zeichen = laenge == 1 ? c : c & (0x7F >> laenge);
        for (std::size_t k = 1; k < laenge; ++k) zeichen = (zeichen << 6) | (text[i + k] & 0x3F);
        if (zeichen >= 0x4E00 && zeichen <= 0x9FFF) spalten += 2;
        else if (!(zeichen >= 0x300 && zeichen <= 0x36F)) spalten += 1;
        i += laenge;
    }
    return spalten;
}

// Whatever an entry holds, the columns stay where the header puts them:
// long texts are cut, control characters cannot move the cursor.
TEST(WiedergabeTabelle, SpaltenBleibenStehen)
{
    // The accents are split into separate literals because a hex escape swallows every hex digit
    // behind it, and e is one.
    const std::vector<std::string> eingaben{
        std::string(200, 'x'), "漢字漢字漢字漢字漢字漢字", "e\xCC\x81" "e\xCC\x81" "e\xCC\x81",
        "tab\tund\x1b[2Jescape", "\xE2\x80\xAE" "rechts nach links", "\r",
        "!Anfangssaldo " + std::string(40, '9'), "12",
    };
    std::string eingabe;
    for (const std::string& text : eingaben) eingabe += text + '\n';
    const auto tabelle = Tabelle(eingabe);
    ASSERT_EQ(tabelle.size(), eingaben.size() + 2);

    // The balance column ends where its title does, in every row.
    const std::size_t saldoEnde = Spalten(Kopf.substr(0, Kopf.find("Saldo") + 5));
    for (std::size_t i = 1; i + 1 < tabelle.size(); ++i) {
        const std::string& zeile = tabelle[i];
        SCOPED_TRACE(zeile);
        // Every row shows 1000: the refused entries change nothing, and the 12 is the first coup,
        // which has no stake. No entry contains 1000 itself, so the first match is the balance.
        const std::size_t saldo = zeile.find("1000");
        ASSERT_NE(saldo, std::string::npos);
        EXPECT_EQ(Spalten(zeile.substr(0, saldo + 4)), saldoEnde);
        // Bytes of multi-byte characters are 0x80 or above and pass; the cast keeps them from
        // counting as negative.
        for (const char c : zeile) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20) << "Steuerzeichen";
        EXPECT_LE(Spalten(zeile), 150u);
    }
}

}  // namespace
