/*
 * Turns a refused call, a request for help and a failed run into text on the right stream and an
 * exit status. Messages go through Fehlerzeile(), which writes straight to the descriptor; Hilfe()
 * and Abbrechen() empty their Ausgabe first.
 */
#include "rahmen/programmrahmen.h"

#include "rahmen/dateisystem.h"
#include "rahmen/prozess.h"

namespace tarvello::rahmen {

void Programmrahmen::Fehlerzeile(std::string_view text) const
{
    const std::string zeile = name_ + ": " + std::string(text) + '\n';
    // Nothing is left to do when even standard error cannot take it.
    [[maybe_unused]] const int fehler = DateiSchreiben(Standardfehler, zeile.data(), zeile.size());
}

int Programmrahmen::FalscherAufruf(std::string_view meldung) const
{
    Fehlerzeile(std::string(meldung) + " (Hilfe: " + name_ + " --help)");
    return 2;
}

int Programmrahmen::Hilfe(std::string_view text) const
{
    Ausgabe ausgabe(Standardausgabe);
    ausgabe.Text(text);
    try {
        // Written out inside the try, so that a failure becomes a message and status 2, not an
        // exception for the caller.
        ausgabe.Leeren();
    } catch (const Werkzeugfehler& fehler) {
        Fehlerzeile(fehler.what());
        return 2;
    }
    return 0;
}

int Programmrahmen::Abbrechen(Ausgabe& ausgabe, const std::string& meldung) const
{
    try {
        ausgabe.Leeren();
    } catch (const Werkzeugfehler&) {
        // The message below says what matters.
    }
    Fehlerzeile(meldung);
    return 2;
}

}  // namespace tarvello::rahmen
