#include "sitzung/dialoge.h"

#include <cstdint>
#include <string>

#include "core/arithmetik.h"
#include "core/eingabefehler.h"
#include "core/spiel.h"
#include "core/strtoint.h"

namespace tarvello {
namespace {

// Keeps the win stop (start balance + 25) and the balance far away from the
// ends of the 32-bit range.
constexpr std::int32_t GroessterAnfangssaldo = 1'000'000'000;
// A loss of nothing or less would put the loss limit at or above the start
// balance; the bound keeps the limit, start balance minus it, inside 32 bits.
constexpr std::int32_t GroessterMaxVerlust = 1'000'000'000;

std::int32_t MaxVerlustLesen(const std::string& text)
{
    const std::int32_t wert = StrToInt(text);
    if (wert < 1 || wert > GroessterMaxVerlust)
        throw Eingabefehler("Der maximale Verlust muss zwischen 1 und 1000000000 liegen");
    return wert;
}

}  // namespace

void Form2Button1Click(Spiel& spiel)
{
    const std::string& text = spiel.Einstellung.Form2Edit1;
    const std::int32_t neu = StrToInt(text);
    if (neu < -GroessterAnfangssaldo || neu > GroessterAnfangssaldo)
        throw Eingabefehler("Der Anfangssaldo muss zwischen -1000000000 und 1000000000 liegen");

    Spielstand& stand = spiel.Stand;
    // The loss limit moves with the start balance and keeps the steps of 100
    // that restarts at the limit have taken.
    stand.Verlustgrenze = Summe(stand.Verlustgrenze, Differenz(neu, stand.Anfangssaldo));
    stand.Anfangssaldo = neu;
    // The balance the next coup starts from: the new start balance minus
    // everything staked and plus everything won since the program started.
    stand.Endsaldo = Differenz(neu, stand.Gesamteinsatz);
    // The label shows the text as typed until a restart rewrites it.
    spiel.Anzeige.Label30 = text;
}

void Form3Button1Click(Spiel& spiel)
{
    Einstellungen& einstellung = spiel.Einstellung;
    std::int32_t neu = 0;
    try {
        neu = MaxVerlustLesen(einstellung.Form3Edit2);
    } catch (const Eingabefehler&) {
        einstellung.Form3Edit2 = einstellung.Form3Edit2Angenommen;
        throw;
    }
    einstellung.Form3Edit2Angenommen = einstellung.Form3Edit2;
    Spielstand& stand = spiel.Stand;
    stand.MaxVerlust = neu;
    stand.Verlustgrenze = Differenz(stand.Anfangssaldo, stand.MaxVerlust);
    spiel.Anzeige.Edit1Fokus = true;
}

}  // namespace tarvello
