#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace tarvello::auswertung {
class Postenmodell;
}

// A report table against the JSON line of the command-line tool.

// Compares each figure a row of `tabelle` carries with the one its key
// names in `erwartet` (null: no figure; a truth: 1 or 0) and adds the keys
// to `gesehen`. Fails the running Qt test at the first difference.
void KennwerteVergleichen(const tarvello::auswertung::Postenmodell& tabelle, const nlohmann::json& erwartet,
                          std::set<std::string>& gesehen);

// The keys of every figure of `wert`, as JSON pointers without the leading
// "/" (a "/" in a name is "~1"); arrays whole or by their elements.
enum class Felder { Auslassen, JedesElement };
std::set<std::string> Kennwertschluessel(const nlohmann::json& wert, Felder felder);
