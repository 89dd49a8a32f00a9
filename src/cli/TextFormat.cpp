#include "cli/TextFormat.h"

#include <cstdio>

namespace tarnello::cli {

std::string Fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

} // namespace tarnello::cli
