/*
 * Reads the numbers of the command line and of CSV cells by one grammar. Trimmed strips blanks,
 * DecimalForm checks the shape and estimates the decimal magnitude, and std::from_chars converts
 * the digits without any locale. The magnitude turns an out-of-range conversion into TooSmall or
 * TooLarge, and NumberRefusalMessage gives each refusal its message. The Parse functions throw
 * UsageError with that message, while ReadNumberText and ReadNonNegative hand the refusal back to
 * callers that report it themselves; ParseWholeNumber adds the whole-number and int-range checks.
 */
#include "cli/NumberInput.h"

#include "base/TextEncoding.h"
#include "cli/CliErrors.h"
#include "cli/OutputWriters.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace tarnello::cli {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trimmed(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Checks the form of a decimal number and finds the power of ten of its first significant digit, which
// tells an overflow from an underflow. Returns false for anything but [sign] digits [. digits] [e [sign]
// digits].
bool DecimalForm(std::string_view text, long long& magnitude) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    // integerDigits counts the integer digits from the first non-zero one on. leadingFractionZeros
    // counts the zeros after the point that come before any significant digit.
    long long integerDigits = 0, leadingFractionZeros = 0;
    bool significant = false;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
        significant = significant || text[i] != '0';
        if (significant) ++integerDigits;
    }
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
            if (!significant && text[i] == '0') ++leadingFractionZeros;
            significant = significant || text[i] != '0';
        }
    // At least one digit must appear before or after the point, so ".", "+" and "e5" are refused
    // while ".5" and "5." pass.
    if (digits == 0) return false;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i, ++exponentDigits)
            if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
        if (exponentDigits == 0) return false;
        if (negative) exponent = -exponent;
    }
    // The magnitude is roughly the power of ten of the first significant digit: "123e5" gives 3+5
    // = 8, "0.0042" gives -2, and "1e-400" gives 1-400 = -399. Only its sign is used later, to
    // choose between too large and too small.
    magnitude = (integerDigits > 0 ? integerDigits : -leadingFractionZeros) + exponent;
    // Any trailing character, such as the comma in "3,5", makes the whole text refused.
    return i == text.size();
}

} // namespace

NumberReading ReadNumberText(std::string_view text) {
    NumberReading reading;
    std::string_view trimmed = Trimmed(text);
    long long magnitude = 0;
    if (trimmed.empty()) {
        reading.refusal = NumberRefusal::Missing;
    } else if (!DecimalForm(trimmed, magnitude)) {
        reading.refusal = NumberRefusal::NotANumber;
    } else {
        // The sign is stripped because std::from_chars takes no leading "+", and it is re-applied
        // only to a non-zero result. So "-0" reads as plain zero rather than negative zero.
        const bool negative = trimmed.front() == '-';
        if (trimmed.front() == '+' || trimmed.front() == '-') trimmed.remove_prefix(1);
        double value = 0;
        const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
        // Overflow and underflow both report result_out_of_range, and the sign of the magnitude
        // tells them apart: "1e400" is TooLarge and "1e-400" is TooSmall.
        if (error == std::errc::result_out_of_range || (error == std::errc() && !std::isfinite(value)))
            reading.refusal = magnitude < 0 ? NumberRefusal::TooSmall : NumberRefusal::TooLarge;
        else if (error != std::errc() || end != trimmed.data() + trimmed.size())
            reading.refusal = NumberRefusal::NotANumber;
        else
            reading.value = value == 0 ? 0.0 : (negative ? -value : value);
    }
    return reading;
}

std::string NumberRefusalMessage(std::string_view what, std::string_view text, NumberRefusal refusal) {
    const std::string head = std::string(what) + ": ";
    const std::string shown = "'" + EscapedForMessage(text) + "'";
    switch (refusal) {
    // None has no message of its own and falls through to the input name and the quoted text.
    case NumberRefusal::None:
        break;
    case NumberRefusal::Missing:
        return head + "a number is missing";
    case NumberRefusal::NotANumber:
        // A comma in a refused text adds a hint that "." is the decimal separator.
        return head + shown + " is not a number" +
               (text.find(',') != std::string_view::npos ? " (use \".\" as decimal separator)" : "");
    case NumberRefusal::TooLarge:
        return head + shown + " is too large";
    case NumberRefusal::TooSmall:
        return head + shown + " is too small (not zero, but closer to zero than a number can be held)";
    case NumberRefusal::Negative:
        // Unlike the other refusals, the negative one shows the trimmed text without quotes.
        return head + "negative values are refused (" + EscapedForMessage(Trimmed(text)) + ")";
    case NumberRefusal::NotWhole:
        return head + shown + " is not a whole number";
    }
    return head + shown;
}

double ParseNumber(std::string_view text, std::string_view what) {
    const NumberReading reading = ReadNumberText(text);
    if (reading.refusal != NumberRefusal::None)
        throw UsageError(NumberRefusalMessage(what, text, reading.refusal));
    return reading.value;
}

NumberRefusal ReadNonNegative(std::string_view text, double& value) {
    const NumberReading reading = ReadNumberText(text);
    // The value is written even on a refusal; callers are to read it only when None is returned.
    value = reading.value;
    if (reading.refusal == NumberRefusal::None && reading.value < 0) return NumberRefusal::Negative;
    return reading.refusal;
}

double ParseNonNegative(std::string_view text, std::string_view what) {
    double value = 0;
    const NumberRefusal refusal = ReadNonNegative(text, value);
    if (refusal != NumberRefusal::None) throw UsageError(NumberRefusalMessage(what, text, refusal));
    return value;
}

int ParseWholeNumber(std::string_view text, std::string_view what) {
    const double value = ParseNonNegative(text, what);
    // The whole-number test runs on the non-negative reading, so "3e0" and "+3" read as 3 while
    // "2.5" is NotWhole. "3e9" passes the floor test and is then refused as TooLarge.
    if (value != std::floor(value))
        throw UsageError(NumberRefusalMessage(what, text, NumberRefusal::NotWhole));
    if (value > INT_MAX) throw UsageError(NumberRefusalMessage(what, text, NumberRefusal::TooLarge));
    return static_cast<int>(value);
}

std::string ShortNumber(double value) {
    return ExactNumber(value);
}

} // namespace tarnello::cli
