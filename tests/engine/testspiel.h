#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "bankroll/einsatz.h"
#include "core/coup.h"
#include "core/coupbericht.h"
#include "core/spiel.h"
#include "core/strtoint.h"
#include "sitzung/form1.h"
#include "sitzung/pipeline.h"

namespace tarvello::test {

// A game right after the start of the program.
inline Spiel GestartetesSpiel()
{
    Spiel spiel;
    FormActivate(spiel, "15.12.26");
    return spiel;
}

// OK on the input field as it stands.
inline Coupbericht Ok(Spiel& spiel)
{
    Coupbericht bericht;
    Button1Click(spiel, bericht);
    return bericht;
}

// Types the text into the input field and presses OK; returns which rules
// restarted.
inline Coupbericht Tippe(Spiel& spiel, const std::string& text)
{
    spiel.Anzeige.Edit1 = text;
    return Ok(spiel);
}

inline void TippeAlle(Spiel& spiel, std::initializer_list<int> zahlen)
{
    for (int zahl : zahlen) Tippe(spiel, std::to_string(zahl));
}

// Puts a history as it stands after the shift: the newest number in slot 0
// and again in slot 1, the older ones from slot 2 on, the rest empty.
inline void SetzePermanenz(Spiel& spiel, const std::vector<std::int32_t>& neuesteZuerst)
{
    spiel.Stand.Permanenz.Leeren();
    std::size_t slot = 1;
    for (std::int32_t zahl : neuesteZuerst) spiel.Stand.Permanenz.Setzen(slot++, zahl);
    spiel.Stand.Permanenz.Setzen(0, spiel.Stand.Permanenz[1]);
}

// The numbers whose board cells are shown, ascending.
inline std::vector<int> Markiert(const Spiel& spiel)
{
    std::vector<int> zahlen;
    for (int zahl = 0; zahl < AnzahlZahlen; ++zahl)
        if (spiel.Anzeige.Feldmarken[zahl]) zahlen.push_back(zahl);
    return zahlen;
}

inline void Markiere(Spiel& spiel, std::initializer_list<int> zahlen)
{
    for (int zahl : zahlen) spiel.Anzeige.Feldmarken.Setzen(zahl);
}

// Puts a bet of one piece on each of the first `anzahl` numbers 1, 2, 3 ...
// (or on 0 and up with `abNull`) as the stake step takes it.
inline void Setze(Spiel& spiel, int anzahl, bool abNull = false)
{
    spiel.Anzeige.Feldmarken.Leeren();
    for (int i = 0; i < anzahl; ++i) spiel.Anzeige.Feldmarken.Setzen(abNull ? i : i + 1);
    Coupbericht bericht;
    Coup coup{.Bericht = bericht};
    Button7Click(spiel, coup);
}

// Runs the pipeline on the typed text up to and including step `bisSchritt`,
// without the check of the OK command (so values outside the wheel get in);
// returns which rules restarted.
inline Coupbericht SchritteBis(Spiel& spiel, const std::string& text, int bisSchritt)
{
    spiel.Anzeige.Edit1 = text;
    Coupbericht bericht;
    Coup coup{StrToInt(text), bericht};
    for (const Schritt& schritt : Pipeline) {
        schritt.Handler(spiel, coup);
        if (schritt.Nummer == bisSchritt) break;
    }
    return bericht;
}

// Runs one step on its own.
inline Coupbericht Einzeln(void (*handler)(Spiel&, Coup&), Spiel& spiel)
{
    Coupbericht bericht;
    Coup coup{.Bericht = bericht};
    handler(spiel, coup);
    return bericht;
}

}  // namespace tarvello::test
