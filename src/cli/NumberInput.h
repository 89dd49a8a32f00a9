#pragma once
// Reading numbers typed on the command line or in a cases file: "." as decimal separator, no locale,
// no thousands separators, no "inf" or "nan". Negative values are refused: every input of the program
// is a magnitude (an action, a length, a factor, a number of years).

#include <string>
#include <string_view>

namespace tarnello::cli {

// Reads `text` as a non-negative decimal number. `what` names the input in the message of the
// UsageError thrown for anything else (for example "--med" or "cases.csv line 4, column M").
double ParseNonNegative(std::string_view text, std::string_view what);

// Reads `text` as a whole number of years or an index, 0 or more.
int ParseWholeNumber(std::string_view text, std::string_view what);

// A number written back for a message: the shortest form that reads back to the same value.
std::string ShortNumber(double value);

} // namespace tarnello::cli
