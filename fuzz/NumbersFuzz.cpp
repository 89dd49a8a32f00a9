// Number texts from arbitrary bytes: decimal and integer parsing with both separators; a number read back
// from its own shortest text (15 significant digits) is the same number to that precision.

#include "FuzzTargets.h"

#include "base/NumberFormat.h"

#include <cmath>
#include <string_view>

namespace tarnello::fuzz {

int Numbers(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    long long integer = 0;
    (void)ParseInteger(text, integer);
    for (const char* separator : {".", ","}) {
        DisplayFormat format;
        format.DecimalSeparator = separator;
        double value = 0;
        if (!ParseDecimal(text, format, value) || !std::isfinite(value)) continue;
        double back = 0;
        if (!ParseDecimal(FormatShortest(value, format), format, back) ||
            std::fabs(back - value) > 1e-14 * std::fabs(value))
            __builtin_trap();
        (void)FormatFixed(value, static_cast<int>(size % 40), format);
    }
    return 0;
}

} // namespace tarnello::fuzz
