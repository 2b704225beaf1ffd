#pragma once

#include <string_view>

namespace tarvello::permanenzdatei {

// The two ways a permanence is written: one entry per line, exactly as it
// is typed into the window (tarvello-replay without --zahlen), or the list
// that casinos publish, many numbers to a line (--zahlen).
enum class Permanenzformat { Getippt, Liste };

// Tells the format from the text of a permanence, or from its start: a
// line that holds two or more numbers anywhere makes it a list; otherwise
// it has one entry per line. A number is a run of digits between commas,
// semicolons, blanks, tabs and the line's ends; what follows a "#" and
// the directive lines ("!…") do not count.
Permanenzformat FormatErkennen(std::string_view text);

// Whether one line (without its line end) holds two or more numbers as
// FormatErkennen() counts them: the mark of a list.
bool HatMehrereZahlen(std::string_view zeile);

}  // namespace tarvello::permanenzdatei
