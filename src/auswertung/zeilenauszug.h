#pragma once

#include <QString>
#include <cstdint>
#include <string_view>

namespace tarvello::auswertung {

// What "Zeile zeigen" shows of line `zeile` (from 1) of `text`: around the
// byte `spalte` (from 1) where a wrong entry begins, a stretch of the line
// with the entry between » and «, "…" where the line goes on, so that the
// fault is in view however far out on however long a line it stands (a
// list of 8 MB in one line); for `spalte` 0, the fault being the whole
// line, its beginning. Bytes that are not UTF-8 show as the replacement
// character.
QString Zeilenauszug(std::string_view text, std::int64_t zeile, std::int64_t spalte);

}  // namespace tarvello::auswertung
