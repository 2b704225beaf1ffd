/*
 * Breaks a paragraph greedily, word by word, counting characters rather than bytes; runs of blanks
 * collapse to one, and a paragraph without words gives no line.
 */
#include "bericht/umbruch.h"

#include "rahmen/utf8.h"

namespace tarvello::bericht {

std::vector<std::string> Umbrechen(std::string_view absatz, std::size_t breite)
{
    std::vector<std::string> zeilen;
    std::string zeile;
    std::size_t zeichen = 0;
    while (!absatz.empty()) {
        const std::size_t blank = absatz.find(' ');
        const std::string_view wort = absatz.substr(0, blank);
        absatz = blank == std::string_view::npos ? std::string_view() : absatz.substr(blank + 1);
        if (wort.empty()) continue;
        const std::size_t laenge = rahmen::Zeichenzahl(wort);
        // The 1 is the joining blank: at width 10, 4 characters plus a word of 5 still fit, one of
        // 6 does not.
        if (!zeile.empty() && zeichen + 1 + laenge > breite) {
            zeilen.push_back(std::move(zeile));
            zeile.clear();
            zeichen = 0;
        }
        if (!zeile.empty()) {
            zeile += ' ';
            ++zeichen;
        }
        zeile += wort;
        zeichen += laenge;
    }
    if (!zeile.empty()) zeilen.push_back(std::move(zeile));
    return zeilen;
}

}  // namespace tarvello::bericht
