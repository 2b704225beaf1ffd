#include "sitzung/form1.h"

#include <string>

#include "core/arithmetik.h"
#include "core/eingabefehler.h"
#include "sitzung/pipeline.h"
#include "core/spiel.h"
#include "core/strtoint.h"

namespace tarvello {
namespace {

// Only the wheel's numbers are recorded: a typo must neither count as a coup
// nor wipe the pending bet off the board, so the text is checked before the
// first step runs.
void EingabePruefen(const std::string& text)
{
    const std::int32_t zahl = StrToInt(text);
    if (zahl < 0 || zahl > 36) throw Eingabefehler("'" + text + "' ist keine Roulettezahl von 0 bis 36");
}

}  // namespace

void FormActivate(Spiel& spiel, std::string_view heute)
{
    if (spiel.Aktiviert) return;
    spiel.Aktiviert = true;

    Spielstand& stand = spiel.Stand;
    spiel.Anzeige.Label80 = heute;
    stand.PermanenzLeeren();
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
    EingabePruefen(spiel.Anzeige.Edit1);
    for (const Schritt& schritt : Pipeline) schritt.Handler(spiel, bericht);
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
