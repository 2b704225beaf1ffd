#include "sitzung/form1.h"

#include <cstddef>
#include <string>
#include <utility>

#include "core/arithmetik.h"
#include "core/coup.h"
#include "core/eingabefehler.h"
#include "core/spiel.h"
#include "core/strtoint.h"
#include "sitzung/pipeline.h"

namespace tarvello {
namespace {

// Only the wheel's numbers are recorded: a typo must neither count as a coup
// nor wipe the pending bet off the board, so the text is checked before the
// first step runs.
std::int32_t EingabePruefen(const std::string& text)
{
    const std::int32_t zahl = StrToInt(text);
    if (zahl < 0 || zahl > 36) throw Eingabefehler("'" + text + "' ist keine Roulettezahl von 0 bis 36");
    return zahl;
}

// The steps of the table, in its order. The table is a constant, so each
// step is a direct call that the compiler can inline (instead of 22
// indirect calls through the table at run time).
template <std::size_t... Index>
void SchritteAusfuehren(Spiel& spiel, Coup& coup, std::index_sequence<Index...>)
{
    (Pipeline[Index].Handler(spiel, coup), ...);
}

void CoupSpielen(Spiel& spiel, std::int32_t zahl, Coupbericht& bericht)
{
    Coup coup{zahl, bericht};
    SchritteAusfuehren(spiel, coup, std::make_index_sequence<Pipeline.size()>{});
}

}  // namespace

void FormActivate(Spiel& spiel, std::string_view heute)
{
    if (spiel.Aktiviert) return;
    spiel.Aktiviert = true;

    Spielstand& stand = spiel.Stand;
    spiel.Anzeige.Label80 = heute;
    stand.Permanenz.Leeren();
    spiel.Anzeige.Feldmarken.Leeren();
    stand.CoupZaehler = 0;
    stand.EinsatzCoup = 0;
    stand.MaxVerlust = StrToInt(spiel.Einstellung.Form3Edit2);
    stand.Anfangssaldo = StrToInt(spiel.Einstellung.Form2Edit1);
    spiel.Anzeige.Label30 = spiel.Einstellung.Form2Edit1;
    stand.Endsaldo = stand.Anfangssaldo;
    // The loss limit sits MaxVerlust below the start balance (900 with the
    // defaults); a new start balance moves it along.
    stand.Verlustgrenze = Differenz(stand.Anfangssaldo, stand.MaxVerlust);
}

void Button1Click(Spiel& spiel, Coupbericht& bericht)
{
    CoupSpielen(spiel, EingabePruefen(spiel.Anzeige.Edit1), bericht);
}

void ZahlBestaetigen(Spiel& spiel, std::int32_t zahl, Coupbericht& bericht)
{
    if (zahl < 0 || zahl > 36) {
        spiel.Anzeige.Edit1 = IntToStr(zahl);
        Button1Click(spiel, bericht);
        return;
    }
    // The steps read the number, not the field, and the last of them empties
    // the field: only a step that fails on the way leaves the typed text.
    try {
        CoupSpielen(spiel, zahl, bericht);
    } catch (const Eingabefehler&) {
        spiel.Anzeige.Edit1 = IntToStr(zahl);
        throw;
    }
}

void Button4Click(Spiel& spiel)
{
    spiel.Anzeige.Button4 = "Leider noch ohne Funktion";
    spiel.Anzeige.Edit1Fokus = true;
}

void Panel4Click(Spiel& spiel)
{
    spiel.Anzeige.Edit1Fokus = true;
}

bool FokusAbholen(Spiel& spiel)
{
    const bool angefordert = spiel.Anzeige.Edit1Fokus;
    spiel.Anzeige.Edit1Fokus = false;
    return angefordert;
}

}  // namespace tarvello
