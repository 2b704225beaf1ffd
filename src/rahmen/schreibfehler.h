#pragma once

#include <string>
#include <utility>

#include "rahmen/werkzeugfehler.h"
#include "rahmen/zeigbar.h"

namespace tarvello::rahmen {

// A file that cannot be written. what() is the line for standard error,
// the name shown through Zeigbar(); Grund() the reason alone, in German,
// for a window that shows the name its own way.
class Schreibfehler : public Werkzeugfehler {
public:
    Schreibfehler(const std::string& pfad, std::string grund)
        : Werkzeugfehler("Datei '" + Zeigbar(pfad) + "' kann nicht geschrieben werden: " + grund),
          grund_(std::move(grund))
    {
    }

    const std::string& Grund() const { return grund_; }

private:
    std::string grund_;
};

}  // namespace tarvello::rahmen
