#include "rahmen/heute.h"

#include <ctime>

namespace tarvello::rahmen {

std::string Heute()
{
    const std::time_t jetzt = std::time(nullptr);
    std::tm tag{};
    localtime_r(&jetzt, &tag);
    char text[16];
    const std::size_t laenge = std::strftime(text, sizeof text, "%d.%m.%Y", &tag);
    return std::string(text, laenge);
}

}  // namespace tarvello::rahmen
