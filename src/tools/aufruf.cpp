/*
 * Turns the program's arguments into an Aufruf in a single pass from left to right. The first
 * argument that breaks a rule ends the pass with a Werkzeugfehler.
 */
#include "tools/aufruf.h"

#include <string_view>

#include "tools/werkzeugfehler.h"

namespace tarvello::replay {

Aufruf Aufruf::Lesen(std::span<const char* const> argumente)
{
    Aufruf aufruf;
    // Datei already holds "-" by default, so only this flag can tell a named file from none; "-"
    // followed by "a.txt" counts as two files.
    bool dateiGenannt = false;
    bool nurNochDateien = false;
    for (const char* argument : argumente) {
        const std::string_view arg = argument;
        if (!nurNochDateien && arg == "--") {
            nurNochDateien = true;
        } else if (!nurNochDateien && arg == "--json") {
            aufruf.Json = true;
        } else if (!nurNochDateien && (arg == "--help" || arg == "-h")) {
            // The loop goes on after the help option, so a later unknown option still throws.
            aufruf.Hilfe = true;
        } else if (!nurNochDateien && arg.size() > 1 && arg.front() == '-') {
            throw Werkzeugfehler("unbekannte Option '" + std::string(arg) + "'");
        } else if (dateiGenannt) {
            throw Werkzeugfehler("mehr als eine Datei angegeben: '" + aufruf.Datei + "' und '" +
                                 std::string(arg) + "'");
        } else {
            aufruf.Datei = arg;
            dateiGenannt = true;
        }
    }
    return aufruf;
}

}  // namespace tarvello::replay
