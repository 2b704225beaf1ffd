/*
 * Formats the current local date as day, month and four-digit year, with Ortszeit converting the
 * clock's time.
 */
#include "rahmen/heute.h"

#include <ctime>

#include "rahmen/prozess.h"

namespace tarvello::rahmen {

std::string Heute()
{
    const std::time_t jetzt = std::time(nullptr);
    const std::tm tag = Ortszeit(jetzt);
    char text[16];
    const std::size_t laenge = std::strftime(text, sizeof text, "%d.%m.%Y", &tag);
    return std::string(text, laenge);
}

}  // namespace tarvello::rahmen
