#include "cli/TextFormat.h"

#include "base/NumberFormat.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace tarnello::cli {

std::string Fixed(double value, int decimals) {
    // Correctly rounded like "%.*f", without the cost of printf on long outputs.
    char buffer[352];
    // A check that failed without any resistance gives an infinite utilisation ratio: "∞", as the core
    // formats it.
    if (std::isinf(value)) return FormatFixed(value, decimals, DisplayFormat{});
    if (std::isfinite(value)) {
        auto result =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
        if (result.ec == std::errc()) return std::string(buffer, result.ptr);
    }
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

std::string Lowercase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace tarnello::cli
