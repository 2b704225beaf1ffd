#pragma once

#include <exception>
#include <span>
#include <string>
#include <string_view>

#include "rahmen/abgebrochen.h"
#include "rahmen/ausgabe.h"
#include "rahmen/unterbrechung.h"
#include "rahmen/werkzeugfehler.h"

namespace tarvello::rahmen {

// What every command-line program of the project does around its work: one
// line "name: message" on standard error, exit status 2 for bad usage or a
// failed run, the help on standard output.
class Programmrahmen {
public:
    explicit Programmrahmen(std::string_view name) : name_(name) {}

    // One line on standard error: "name: text".
    void Fehlerzeile(std::string_view text) const;

    // Bad usage: the message and where the help is; exit status 2.
    int FalscherAufruf(std::string_view meldung) const;

    // The help on standard output; exit status 0, or 2 when it cannot be
    // written.
    int Hilfe(std::string_view text) const;

    // The whole program: reads the command line into an `Aufruf` (whose
    // Lesen() throws Werkzeugfehler for bad usage), shows the help when it
    // asks for it, else returns what `arbeit` returns for it.
    template <typename Aufruf, typename Arbeit>
    int Hauptprogramm(std::span<const char* const> argumente, std::string_view hilfe, Arbeit arbeit) const
    {
        Aufruf aufruf;
        try {
            aufruf = Aufruf::Lesen(argumente);
        } catch (const Werkzeugfehler& fehler) {
            return FalscherAufruf(fehler.what());
        }
        if (aufruf.Hilfe) return Hilfe(hilfe);
        return arbeit(aufruf);
    }

    // Runs the program's work, which writes to `ausgabe` and returns the
    // exit status. A failure ends it with exit status 2 and its message,
    // after what was written before it: that still belongs on the output.
    // After Ctrl-C (or another signal an Unterbrechung caught), once the
    // work has cleaned up behind itself, the program ends by that signal,
    // without a message: a failure that followed it was its consequence.
    template <typename Arbeit>
    int Ausfuehren(Ausgabe& ausgabe, Arbeit arbeit) const
    {
        try {
            const int status = arbeit();
            if (Unterbrechung::Angekommen()) Unterbrechung::Weitergeben();
            return status;
        } catch (const Abgebrochen&) {
            Unterbrechung::Weitergeben();
        } catch (const Werkzeugfehler& fehler) {
            if (Unterbrechung::Angekommen()) Unterbrechung::Weitergeben();
            return Abbrechen(ausgabe, fehler.what());
        } catch (const std::exception& fehler) {
            // Memory running out, say: no fault of the input, but still a
            // message and an exit status rather than a crash.
            return Abbrechen(ausgabe, std::string("interner Fehler: ") + fehler.what());
        }
    }

private:
    int Abbrechen(Ausgabe& ausgabe, const std::string& meldung) const;

    std::string name_;
};

}  // namespace tarvello::rahmen
