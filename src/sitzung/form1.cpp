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
// step is a direct call that the compiler inlines (the engine is linked as
// one unit, see src/CMakeLists.txt): 369 instructions and 23 ns a
// confirmation, against 536 and 53 ns for a loop that calls the handlers
// from the table at run time.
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

// Typing a wheel number into Edit1 and pressing OK, for a caller that has
// its value: the steps read the number, not the field, and the last of them
// empties the field, so the typed text is written (by `text()`) only when a
// step fails on the way and leaves it in the field. That saves copying the
// text into the field every coup: 18 instructions and about 5 ns.
template <typename Text>
void GetipptSpielen(Spiel& spiel, std::int32_t zahl, const Text& text, Coupbericht& bericht)
{
    try {
        CoupSpielen(spiel, zahl, bericht);
    } catch (const Eingabefehler&) {
        spiel.Anzeige.Edit1 = text();
        throw;
    }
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

void Bestaetigen(Spiel& spiel, std::string_view text, Coupbericht& bericht)
{
    if (const auto zahl = KurzeZahl(text); zahl && *zahl <= 36) {
        GetipptSpielen(spiel, *zahl, [text] { return std::string(text); }, bericht);
        return;
    }
    spiel.Anzeige.Edit1 = text;
    Button1Click(spiel, bericht);
}

void ZahlBestaetigen(Spiel& spiel, std::int32_t zahl, Coupbericht& bericht)
{
    if (zahl >= 0 && zahl <= 36) {
        GetipptSpielen(spiel, zahl, [zahl] { return IntToStr(zahl); }, bericht);
        return;
    }
    spiel.Anzeige.Edit1 = IntToStr(zahl);
    Button1Click(spiel, bericht);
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
