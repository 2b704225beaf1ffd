#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "rahmen/int128.h"

namespace tarvello::rahmen {
class Ausgabe;
}

namespace tarvello::bericht {

// One JSON object, written into a text key by key in the order they come;
// Ende() closes it. A nested object is a JsonObjekt on Schluessel()'s text,
// closed before the next key of the outer one. Keys are plain ASCII.
class JsonObjekt {
public:
    explicit JsonObjekt(std::string& ziel) : ziel_(ziel) { ziel_ += '{'; }

    // Writes the key; its value follows in the returned text.
    std::string& Schluessel(std::string_view name);

    void Ganzzahl(std::string_view name, rahmen::Int128 wert);
    void Ganzzahl(std::string_view name, std::optional<std::int64_t> wert);  // null when absent
    void Kommazahl(std::string_view name, double wert);
    void Kommazahl(std::string_view name, std::optional<double> wert);  // null when absent
    void Wahrheit(std::string_view name, bool wert);
    void Null(std::string_view name);
    // A string; `wert` is UTF-8, a quote, a backslash and control
    // characters are escaped.
    void Text(std::string_view name, std::string_view wert);
    // Two numbers as an array, an interval "[unten,oben]".
    void Paar(std::string_view name, double unten, double oben);

    void Ende() { ziel_ += '}'; }

    // The shortest text that reads back as the same double; null for a
    // value that JSON cannot hold.
    static void KommazahlAnhaengen(std::string& ziel, double wert);

private:
    std::string& ziel_;
};

// A report's JSON line {"name":{…}} with its line end: `inhalt` writes the
// keys of the inner object.
void JsonZeileSchreiben(rahmen::Ausgabe& aus, std::string_view name, const std::function<void(JsonObjekt&)>& inhalt);

}  // namespace tarvello::bericht
