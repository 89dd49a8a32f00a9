#pragma once
// Numbers written and read with the user's locale, independent of the C library's global locale
// (the window toolkit switches that locale at start, so printf and strtod are never used for text).

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tarnello {

// The locale's number format: the program writes and reads every number with these separators.
struct DisplayFormat {
    std::string DecimalSeparator = ".";
    std::string ThousandsSeparator = ",";
};

// The user's number format as the environment's locale (LANG, LC_ALL, LC_NUMERIC) gives it; "." and ","
// when that locale is unknown.
DisplayFormat SystemDisplayFormat();

// One argument of Format: a number or a text (UTF-8).
class FormatArg {
public:
    enum class Kind { Integer, Real, Text };
    FormatArg(int value) : m_kind(Kind::Integer), m_integer(value) {}
    FormatArg(long value) : m_kind(Kind::Integer), m_integer(value) {}
    FormatArg(long long value) : m_kind(Kind::Integer), m_integer(value) {}
    FormatArg(unsigned value) : m_kind(Kind::Integer), m_integer(value) {}
    FormatArg(unsigned long value) : m_kind(Kind::Integer), m_integer(static_cast<long long>(value)) {}
    FormatArg(double value) : m_kind(Kind::Real), m_real(value) {}
    FormatArg(const char* text) : m_kind(Kind::Text), m_text(text) {}
    FormatArg(const std::string& text) : m_kind(Kind::Text), m_text(text) {}
    FormatArg(std::string_view text) : m_kind(Kind::Text), m_text(text) {}

    Kind kind() const { return m_kind; }
    long long integer() const { return m_integer; }
    double real() const { return m_real; }
    std::string_view text() const { return m_text; }

private:
    Kind m_kind;
    long long m_integer = 0;
    double m_real = 0;
    std::string_view m_text;
};

// printf-like formatting with the locale's decimal separator. Conversions:
//   %s  text; precision cuts it to that many characters ("%-25s", " %s ", "%50.s": a dot without digits
//       means no precision)
//   %d  integer; precision is the minimum number of digits ("%5.0d", "%2d"); 0 is written "0"
//   %f  fixed point with `precision` decimals (6 without), from an integer or a real ("%1.2f", "%6.2f")
//   %%  a percent sign
// Flags: '-' left-aligns in the width, '0' pads numbers with zeros, '+' and ' ' as in printf. Width and
// precision count characters, not bytes. Fixed-point values are written from their exact binary value
// rounded to nearest, ties to even; a value that rounds to zero is written without a minus sign.
// A format that asks for an argument it does not get, or of another kind, throws std::invalid_argument.
std::string Format(const DisplayFormat& format, std::string_view pattern,
                   std::initializer_list<FormatArg> args);

// "%1.<decimals>f".
std::string FormatFixed(double value, int decimals, const DisplayFormat& format);

// The shortest decimal form: up to 15 significant digits, no trailing zeros, no decimal separator for a
// whole number ("1.1", "3", "0.125").
std::string FormatShortest(double value, const DisplayFormat& format);

// Reads a decimal number written with the locale's decimal separator: blanks around it allowed, an
// optional sign, digits, at most one separator, an optional exponent. No thousands separators, no "inf"
// or "nan". Returns false for anything else (a number written with the other separator included).
bool ParseDecimal(std::string_view text, const DisplayFormat& format, double& value);

// Reads a whole number: blanks around it allowed, an optional sign, digits.
bool ParseInteger(std::string_view text, long long& value);

} // namespace tarnello
