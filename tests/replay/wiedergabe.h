#pragma once

#include <string>
#include <vector>

#include "support/programmlauf.h"

// tarvello-replay started as a shell starts it.
inline Programmlauf Wiedergabe(const std::vector<std::string>& argumente, const std::string& eingabe = {})
{
    return Programmlauf::Starten(TARVELLO_REPLAY, argumente, eingabe);
}
