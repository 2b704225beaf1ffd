/*
 * Wraps one game and one reused outcome behind commands. Those that return an outcome run through
 * Ausfuehren, which turns an Eingabefehler into a message; confirmations add Bestaetigung, which
 * fills in the coup. The field setters only store text for a later click, so the text has to be
 * set first.
 */
#include "sitzung/sitzung.h"

#include "core/eingabefehler.h"
#include "sitzung/dialoge.h"
#include "sitzung/form1.h"

namespace tarvello {

// Runs a command on the game. A rejected input ends it at once, as the
// message box does in the window; the outcome says so instead.
template <typename Befehl>
const Ergebnis& Sitzung::Ausfuehren(Befehl befehl)
{
    // The same object serves every command, so all fields are reset first; otherwise a refused
    // entry would still show the last coup's stake and win.
    ergebnis_.Angenommen = true;
    ergebnis_.Meldung.clear();
    ergebnis_.Coup = false;
    ergebnis_.Einsatz = 0;
    ergebnis_.Gewinn = 0;
    ergebnis_.Neustarts = {};
    try {
        befehl();
    } catch (const Eingabefehler& fehler) {
        ergebnis_.Angenommen = false;
        ergebnis_.Meldung = fehler.Meldung();
    }
    return ergebnis_;
}

const Ergebnis& Sitzung::FormActivate(std::string_view heute)
{
    // The qualified name is needed because the member of the same name hides the free function.
    return Ausfuehren([&] { tarvello::FormActivate(spiel_, heute); });
}

void Sitzung::Edit1(std::string_view text)
{
    spiel_.Anzeige.Edit1 = text;
}

void Sitzung::Form2Edit1(std::string_view text)
{
    spiel_.Einstellung.Form2Edit1 = text;
}

void Sitzung::Form3Edit2(std::string_view text)
{
    spiel_.Einstellung.Form3Edit2 = text;
}

// A confirmation: the outcome also tells the stake it settled and the win.
template <typename Befehl>
const Ergebnis& Sitzung::Bestaetigung(Befehl befehl)
{
    return Ausfuehren([&] {
        // Copied beforehand because the same confirmation goes on to count the next bet.
        const std::int32_t einsatz = spiel_.Stand.EinsatzCoup;  // the bet this confirmation settles
        befehl();
        // Reached only if no step threw, so a refused number leaves Coup false and both amounts 0.
        ergebnis_.Coup = true;
        ergebnis_.Einsatz = einsatz;
        ergebnis_.Gewinn = spiel_.Stand.Gewinn;
    });
}

const Ergebnis& Sitzung::Button1Click()
{
    return Bestaetigung([&] { tarvello::Button1Click(spiel_, ergebnis_.Neustarts); });
}

const Ergebnis& Sitzung::Bestaetigen(std::string_view text)
{
    return Bestaetigung([&] { tarvello::Bestaetigen(spiel_, text, ergebnis_.Neustarts); });
}

const Ergebnis& Sitzung::ZahlBestaetigen(std::int32_t zahl)
{
    return Bestaetigung([&] { tarvello::ZahlBestaetigen(spiel_, zahl, ergebnis_.Neustarts); });
}

void Sitzung::Button4Click()
{
    tarvello::Button4Click(spiel_);
}

void Sitzung::Panel4Click()
{
    tarvello::Panel4Click(spiel_);
}

bool Sitzung::FokusAbholen()
{
    return tarvello::FokusAbholen(spiel_);
}

const Ergebnis& Sitzung::Form2Button1Click()
{
    return Ausfuehren([&] { tarvello::Form2Button1Click(spiel_); });
}

const Ergebnis& Sitzung::Form3Button1Click()
{
    return Ausfuehren([&] { tarvello::Form3Button1Click(spiel_); });
}

const Ergebnis& Sitzung::CheckBox1Click(bool angekreuzt)
{
    // Runs no step of the game: only the selection changes, and the outcome reports no coup.
    return Ausfuehren([&] { spiel_.Auswahl.Favoritenspiel = angekreuzt; });
}

const Ergebnis& Sitzung::CheckBox2Click(bool angekreuzt)
{
    return Ausfuehren([&] { spiel_.Auswahl.ZweiDrittelGesetz = angekreuzt; });
}

}  // namespace tarvello
