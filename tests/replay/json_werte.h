#pragma once

#include <cstdint>
#include <stdexcept>

#include <nlohmann/json.hpp>

// A line of the state log as the tests read it: parsed with exceptions, so
// that malformed JSON or invalid UTF-8 in the tool's output fails the test;
// the keys stay in the order the tool wrote them.
using Json = nlohmann::ordered_json;

// The log writes every number as an integer: a fraction or an exponent is a
// fault, not a value to round.
inline std::int64_t Zahl(const Json& wert)
{
    if (!wert.is_number_integer()) throw std::runtime_error("JSON: keine ganze Zahl: " + wert.dump());
    return wert.get<std::int64_t>();
}

inline const Json::array_t& Feld(const Json& wert)
{
    return wert.get_ref<const Json::array_t&>();
}
