#pragma once
// The one grammar of the numbers typed on the command line or read from a CSV cell (a load case, a point of
// a wall): blanks around the number are ignored, an optional sign ("+3" is 3), digits with "." as decimal
// separator and an optional exponent ("2.5e3"); no locale, no thousands separators, no "inf" or "nan".
// Every kind of refusal has one message, whatever the option or the cell.

#include <string>
#include <string_view>

namespace tarnello::cli {

enum class NumberRefusal {
    None,
    Missing,    // only blanks
    NotANumber, // "x", "3,5", "1e", "inf"
    TooLarge,   // beyond the range of a double (or of a whole number)
    TooSmall,   // not zero, but too close to zero to be held ("1e-400")
    Negative,   // a magnitude below zero
    NotWhole,   // a whole number was asked for ("2.5")
};

struct NumberReading {
    double value = 0;
    NumberRefusal refusal = NumberRefusal::None;
};

// Reads `text` by the grammar above; any sign is accepted (a negative zero reads as zero).
NumberReading ReadNumberText(std::string_view text);

// The one-line message of a refusal: "WHAT: 'TEXT' is not a number" and so on. `what` names the input
// (for example "--med" or "cases.csv line 4, column M"); the text is shown with control characters escaped.
std::string NumberRefusalMessage(std::string_view what, std::string_view text, NumberRefusal refusal);

// Reads `text` as a decimal number of any sign. Throws a UsageError with the message of its refusal.
double ParseNumber(std::string_view text, std::string_view what);

// Reads `text` as a non-negative decimal number (every input of a design is a magnitude).
double ParseNonNegative(std::string_view text, std::string_view what);
// The same without a message: the refusal, or None with the number in `value`.
NumberRefusal ReadNonNegative(std::string_view text, double& value);

// Reads `text` as a whole number of years or an index, 0 or more ("+3", " 3" and "3e0" read as 3).
int ParseWholeNumber(std::string_view text, std::string_view what);

// A number written back for a message: the shortest form that reads back to the same value.
std::string ShortNumber(double value);

} // namespace tarnello::cli
