#include "rahmen/kommazahltext.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tarvello::rahmen {

namespace {

// A double's digits in scientific notation: d.ddd times 10^exponent.
struct Ziffern {
    bool negativ = false;
    std::string ziffern;
    int exponent = 0;

    // "-d.ddde-xx" as "%.*e" writes it.
    static Ziffern Lesen(const std::string& text)
    {
        Ziffern z;
        z.negativ = text[0] == '-';
        const std::size_t e = text.find('e');
        for (std::size_t i = z.negativ ? 1 : 0; i < e; ++i)
            if (text[i] != '.') z.ziffern += text[i];
        z.exponent = std::atoi(text.c_str() + e + 1);
        return z;
    }

    std::string Text() const
    {
        std::string text = negativ ? "-" : "";
        text += ziffern[0];
        if (ziffern.size() > 1) text += '.' + ziffern.substr(1);
        char hoch[16];
        std::snprintf(hoch, sizeof hoch, "e%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
        return text + hoch;
    }

    // The next text of as many digits away from zero ("9.99e+05" becomes
    // "1.00e+06").
    Ziffern Weiter() const
    {
        Ziffern z = *this;
        std::size_t i = z.ziffern.size();
        while (i > 0 && z.ziffern[i - 1] == '9') z.ziffern[--i] = '0';
        if (i > 0) {
            ++z.ziffern[i - 1];
        } else {
            z.ziffern.insert(z.ziffern.begin(), '1');
            z.ziffern.pop_back();
            ++z.exponent;
        }
        return z;
    }
};

// The fewest significant digits that read back as `wert`, the nearest of
// them. "%.*e" gives the nearest text of each length; at a power of two
// the doubles below lie twice as close as those above, so that the next
// text upwards may read back where the nearest, below, does not.
Ziffern KuerzesteZiffern(double wert)
{
    char text[40];
    Ziffern ziffern;
    for (int stellen = 1; stellen <= 17; ++stellen) {
        std::snprintf(text, sizeof text, "%.*e", stellen - 1, wert);
        if (std::strtod(text, nullptr) == wert) return Ziffern::Lesen(text);
        ziffern = Ziffern::Lesen(text).Weiter();
        if (std::strtod(ziffern.Text().c_str(), nullptr) == wert) return ziffern;
    }
    return Ziffern::Lesen(text);  // 17 digits always read back
}

}  // namespace

std::string KuerzesterTextOhneToChars(double wert)
{
    Ziffern z = KuerzesteZiffern(wert);
    while (z.ziffern.size() > 1 && z.ziffern.back() == '0') z.ziffern.pop_back();
    const bool negativ = z.negativ;
    const std::string& ziffern = z.ziffern;
    const int exponent = z.exponent;
    const int anzahl = static_cast<int>(ziffern.size());

    const std::string kurz = z.Text();

    std::string plain = negativ ? "-" : "";
    if (exponent >= anzahl - 1) {
        // A whole number. Of the texts as short as its digits with zeros,
        // the nearest is its exact value (from 2^53 on, the zeros would
        // not tell its last digits).
        if (plain.size() + static_cast<std::size_t>(exponent) + 1 > kurz.size()) return kurz;
        char text[40];
        std::snprintf(text, sizeof text, "%.0f", wert);
        plain = text;
    } else if (exponent >= 0) {
        plain += ziffern.substr(0, static_cast<std::size_t>(exponent) + 1) + '.' +
                 ziffern.substr(static_cast<std::size_t>(exponent) + 1);
    } else {
        plain += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + ziffern;
    }
    return plain.size() <= kurz.size() ? plain : kurz;
}

double AufStellenOhneToChars(double wert, int stellen)
{
    // A rounding beyond the largest double keeps the value, as
    // std::from_chars leaves it for a text out of its range.
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", stellen - 1, wert);
    const double gerundet = std::strtod(text, nullptr);
    return std::isinf(gerundet) ? wert : gerundet;
}

}  // namespace tarvello::rahmen
