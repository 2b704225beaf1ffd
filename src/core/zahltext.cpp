/*
 * Turns a held integer, or the dash state, into caption text.
 */
#include "core/zahltext.h"

#include "core/strtoint.h"

namespace tarvello {

std::string Zahltext::Text() const
{
    return strich_ ? std::string("--") : IntToStr(wert_);
}

}  // namespace tarvello
