#include "cli/NumberInput.h"

#include "cli/CliErrors.h"
#include "cli/OutputWriters.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace tarnello::cli {

namespace {

bool IsPlainDecimal(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0) return false;
    }
    return i == text.size();
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

} // namespace

double ParseNonNegative(std::string_view text, std::string_view what) {
    std::string_view trimmed = Trimmed(text);
    if (trimmed.empty()) throw UsageError(std::string(what) + ": a number is missing");
    if (!IsPlainDecimal(trimmed)) {
        std::string message = std::string(what) + ": '" + std::string(text) + "' is not a number";
        if (trimmed.find(',') != std::string_view::npos) message += " (use \".\" as decimal separator)";
        throw UsageError(message);
    }
    std::string_view digits = trimmed;
    if (digits.front() == '+') digits.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
        throw UsageError(std::string(what) + ": '" + std::string(text) + "' is not a usable number");
    if (value < 0)
        throw UsageError(std::string(what) + ": negative values are refused (" + std::string(trimmed) + ")");
    return value == 0 ? 0.0 : value; // no negative zero
}

int ParseWholeNumber(std::string_view text, std::string_view what) {
    std::string_view trimmed = Trimmed(text);
    if (!trimmed.empty() && trimmed.front() == '-' && trimmed.size() > 1)
        throw UsageError(std::string(what) + ": negative values are refused (" + std::string(trimmed) + ")");
    if (trimmed.empty() || !std::all_of(trimmed.begin(), trimmed.end(),
                                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        throw UsageError(std::string(what) + ": '" + std::string(text) + "' is not a whole number");
    int value = 0;
    auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (error != std::errc() || end != trimmed.data() + trimmed.size())
        throw UsageError(std::string(what) + ": '" + std::string(text) + "' is too large");
    return value;
}

std::string ShortNumber(double value) {
    return ExactNumber(value);
}

} // namespace tarnello::cli
