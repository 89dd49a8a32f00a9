/*
 * Writes and reads numbers with a DisplayFormat's decimal separator instead of the C library's
 * locale-dependent routines. Format walks a printf-like pattern, parses each directive's flags,
 * width and precision into a FormatDirective, takes the next FormatArg and builds the body from
 * SignOf plus digits, which Pad then widens by UTF-8 characters. Fixed-point digits come from
 * std::to_chars on the magnitude, so the sign is decided separately and the '.' that to_chars
 * writes is swapped for the locale's separator afterwards. ParseDecimal goes the other way: it
 * rewrites the text into C form and hands it to std::from_chars.
 */
#include "base/NumberFormat.h"

#include <algorithm>

#include <charconv>
#include <cmath>
#include <locale>
#include <stdexcept>
#include <system_error>

namespace tarnello {

namespace {

// Counts code points by skipping UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" counts as
// one character.
std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

// The first `characters` characters of a UTF-8 text.
std::string_view CutCharacters(std::string_view utf8, std::size_t characters) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
            // Returns at the lead byte of the character that would be one too many, so a
            // multi-byte character is never cut in half; with 0 that is the first lead byte and
            // the view is empty. A text with no more characters than asked falls through and is
            // returned whole.
            if (count == characters) return utf8.substr(0, i);
            ++count;
        }
    }
    return utf8;
}

// Only the first '.' is replaced, which is the single point to_chars writes; whole numbers and
// "NAN" pass unchanged. A multi-byte separator lengthens the text in bytes but not in characters,
// which is why Pad counts characters.
std::string ReplaceDecimalPoint(std::string text, const DisplayFormat& format) {
    const auto dot = text.find('.');
    if (dot != std::string::npos) text.replace(dot, 1, format.DecimalSeparator);
    return text;
}

// With this cap the buffer below is at most 1100 + 320 bytes, enough for every integer digit, the
// point and all decimals of any finite double.
constexpr int kMaxFixedDecimals = 1100;

// Digits of a fixed-point value without sign; `negative` tells whether a minus sign belongs in front.
std::string FixedDigits(double value, int decimals, bool& negative) {
    // NaN never gets a minus sign, even with its sign bit set; negative infinity does, and the
    // caller puts it in front of the infinity sign.
    if (!std::isfinite(value)) {
        negative = std::signbit(value) && !std::isnan(value);
        return std::isnan(value) ? "NAN" : "\u221e"; // an infinite ratio: a check failed without resistance
    }
    // A double has at most 309 integer digits and 1074 significant decimals: with the decimals capped there
    // (more would only add zeros) the buffer always fits, so to_chars never fails and leaves no unwritten
    // bytes in the text.
    decimals = std::clamp(decimals, 0, kMaxFixedDecimals);
    // The 320 spare bytes cover the integer part and the point, e.g. 1e308 at 2 decimals needs 309
    // + 1 + 2 = 312 bytes.
    std::string digits(static_cast<std::size_t>(decimals) + 320, '\0');
    // The magnitude is written, so the digits never carry a sign; whether one belongs in front is
    // reported through `negative`.
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), std::fabs(value),
                                      std::chars_format::fixed, decimals);
    // On a to_chars error the digits become empty rather than keeping the buffer's zero bytes.
    digits.resize(result.ec == std::errc() ? static_cast<std::size_t>(result.ptr - digits.data()) : 0);
    // No minus sign in front of a value that is written as zero ("-0.00").
    negative = value < 0 && digits.find_first_not_of("0.") != std::string::npos;
    return digits;
}

// The parsed parts of one directive, with width and precision in characters. hasPrecision tells
// "%.s" (a dot without digits, no precision) from "%.0s" (precision 0, an empty text).
struct FormatDirective {
    bool left = false, zero = false, plus = false, space = false;
    std::size_t width = 0;
    bool hasPrecision = false;
    std::size_t precision = 0;
    char conversion = 0;
};

// The width counts the characters of the whole body, sign included, and a body already that long
// is returned as is. '-' wins over '0'; zero fill goes only to numeric bodies and after the sign,
// so "-42" at width 6 becomes "-00042".
std::string Pad(std::string body, const FormatDirective& directive, bool numeric, std::size_t signLength) {
    const std::size_t length = CharacterCount(body);
    if (length >= directive.width) return body;
    const std::size_t fill = directive.width - length;
    if (directive.left) return body + std::string(fill, ' ');
    if (numeric && directive.zero) return body.insert(signLength, std::string(fill, '0'));
    return std::string(fill, ' ') + body;
}

// A minus sign wins over '+', and '+' over ' ', as in printf.
std::string SignOf(bool negative, const FormatDirective& directive) {
    if (negative) return "-";
    if (directive.plus) return "+";
    if (directive.space) return " ";
    return "";
}

} // namespace

// std::locale("") takes its name from the environment and throws for a name the C++ library does
// not know, which the catch below absorbs. A '\0' thousands separator from numpunct means none and
// becomes an empty string.
DisplayFormat SystemDisplayFormat() {
    DisplayFormat format;
    try {
        const std::locale locale("");
        const auto& punct = std::use_facet<std::numpunct<char>>(locale);
        format.DecimalSeparator = std::string(1, punct.decimal_point());
        const char thousands = punct.thousands_sep();
        format.ThousandsSeparator = thousands == '\0' ? std::string() : std::string(1, thousands);
    } catch (const std::exception&) {
        // An unknown locale name in the environment: keep the defaults.
    }
    return format;
}

// Each directive takes exactly the next argument, left to right; arguments left over are not
// checked. Every error goes through `fail`, which throws std::invalid_argument with the pattern in
// its message.
std::string Format(const DisplayFormat& format, std::string_view pattern,
                   std::initializer_list<FormatArg> args) {
    std::string out;
    auto next = args.begin();
    std::size_t i = 0;
    auto fail = [&](const std::string& why) {
        throw std::invalid_argument("format \"" + std::string(pattern) + "\": " + why);
    };
    while (i < pattern.size()) {
        const char c = pattern[i++];
        if (c != '%') {
            out.push_back(c);
            continue;
        }
        // "%%" is recognised before any flag, so it takes no argument; "%5%" instead reads '%' as
        // a conversion and fails.
        if (i < pattern.size() && pattern[i] == '%') {
            out.push_back('%');
            ++i;
            continue;
        }
        FormatDirective directive;
        // Flags may come in any order and repeat; they end at the first other character, so a '-'
        // after width digits is not a flag.
        for (; i < pattern.size(); ++i) {
            const char flag = pattern[i];
            if (flag == '-')
                directive.left = true;
            else if (flag == '0')
                directive.zero = true;
            else if (flag == '+')
                directive.plus = true;
            else if (flag == ' ')
                directive.space = true;
            else
                break;
        }
        while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9')
            directive.width = directive.width * 10 + static_cast<std::size_t>(pattern[i++] - '0');
        if (i < pattern.size() && pattern[i] == '.') {
            ++i;
            while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9') {
                directive.hasPrecision = true;
                directive.precision = directive.precision * 10 + static_cast<std::size_t>(pattern[i++] - '0');
            }
        }
        if (i >= pattern.size()) fail("ends inside a conversion");
        directive.conversion = pattern[i++];
        // The caps bound Pad's fill and the zero-extended digits: at most 1000 fill characters and
        // 300 decimals.
        if (directive.width > 1000 || directive.precision > 300) fail("width or precision too large");
        if (next == args.end()) fail("too few arguments");
        const FormatArg& arg = *next++;
        switch (directive.conversion) {
        case 's': {
            if (arg.kind() != FormatArg::Kind::Text) fail("%s needs a text");
            std::string_view text = arg.text();
            if (directive.hasPrecision) text = CutCharacters(text, directive.precision);
            out += Pad(std::string(text), directive, false, 0);
            break;
        }
        case 'd': {
            if (arg.kind() != FormatArg::Kind::Integer) fail("%d needs an integer");
            const long long value = arg.integer();
            // The magnitude is formed in unsigned arithmetic, so LLONG_MIN, whose negation does
            // not fit a long long, still gives 9223372036854775808.
            const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                           : static_cast<unsigned long long>(value);
            std::string digits = std::to_string(magnitude);
            // Precision counts digits only, sign excluded: -7 with "%.3d" becomes "-007".
            if (directive.hasPrecision && digits.size() < directive.precision)
                digits.insert(0, directive.precision - digits.size(), '0');
            const std::string sign = SignOf(value < 0, directive);
            out += Pad(sign + digits, directive, true, sign.size());
            break;
        }
        case 'f': {
            double value = 0;
            if (arg.kind() == FormatArg::Kind::Real)
                value = arg.real();
            else if (arg.kind() == FormatArg::Kind::Integer)
                value = static_cast<double>(arg.integer());
            else
                fail("%f needs a number");
            bool negative = false;
            const std::string digits = FixedDigits(
                value, directive.hasPrecision ? static_cast<int>(directive.precision) : 6, negative);
            const std::string sign = SignOf(negative, directive);
            // For NaN and infinity `numeric` is false, so a '0' flag pads them with spaces instead
            // of zeros.
            out +=
                Pad(sign + ReplaceDecimalPoint(digits, format), directive, std::isfinite(value), sign.size());
            break;
        }
        default:
            fail(std::string("unknown conversion %") + directive.conversion);
        }
    }
    return out;
}

// A negative decimals count is taken as 0. Digits and the sign rule are those of Format's %f,
// without flags or width.
std::string FormatFixed(double value, int decimals, const DisplayFormat& format) {
    bool negative = false;
    const std::string digits = FixedDigits(value, decimals < 0 ? 0 : decimals, negative);
    return (negative ? "-" : "") + ReplaceDecimalPoint(digits, format);
}

std::string FormatShortest(double value, const DisplayFormat& format) {
    // Infinities carry their sign here, since this path has no separate sign step; NaN has none.
    if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value < 0 ? "-\u221e" : "\u221e");
    // Zero, -0.0 included, is written "0" without a minus sign.
    if (value == 0) return "0";
    char buffer[64];
    // General form with 15 significant digits chooses fixed or exponent form as %g does: 0.1 + 0.2
    // gives "0.3" and 1e20 gives "1e+20"; 64 bytes hold the longest such output.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    // General form already drops trailing zeros; keep the exponent as it is for very large or small values.
    return ReplaceDecimalPoint(text, format);
}

// The accepted text is rebuilt in C form (digits, '.', 'e', exponent sign) in `plain` and parsed
// by from_chars, so the result does not depend on the global locale. The leading sign is applied
// here because from_chars takes no '+'. On false, `value` is left untouched.
bool ParseDecimal(std::string_view text, const DisplayFormat& format, double& value) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    if (text.empty()) return false;
    std::string plain;
    plain.reserve(text.size());
    bool negative = false;
    std::size_t i = 0;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        i = 1;
    }
    bool digits = false, separator = false;
    for (; i < text.size();) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            plain.push_back(c);
            ++i;
        } else if (!separator && !format.DecimalSeparator.empty() &&
                   text.substr(i).starts_with(format.DecimalSeparator)) {
            separator = true;
            plain.push_back('.');
            i += format.DecimalSeparator.size();
        } else {
            break;
        }
    }
    // A sign or a separator alone has no digits and is rejected, while ",5" and "5," with "," are
    // accepted.
    if (!digits) return false;
    // The exponent is read only after digits; "1e" or "1e+" without exponent digits fails.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain.push_back(text[i++]);
        bool exponentDigits = false;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            exponentDigits = true;
            plain.push_back(text[i++]);
        }
        if (!exponentDigits) return false;
    }
    if (i != text.size()) return false;
    double parsed = 0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
    // Values too large for a double are rejected rather than becoming infinity.
    if (result.ec != std::errc() || result.ptr != plain.data() + plain.size() || !std::isfinite(parsed))
        return false;
    // The negation follows the parse, so "-0" gives -0.0.
    value = negative ? -parsed : parsed;
    return true;
}

bool ParseInteger(std::string_view text, long long& value) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // One sign at most: "+-3" and "-+3" are no numbers.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return false;
    }
    if (text.empty()) return false;
    long long parsed = 0;
    // A value outside the range of long long and trailing text such as "12a" both fail here;
    // `value` is written only on success.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

} // namespace tarnello
