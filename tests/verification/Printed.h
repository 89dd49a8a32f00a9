#pragma once
// A number as the results tab prints it with "%1.<d>f", for comparing worked values to the last digit.

#include <charconv>
#include <string>

namespace tarnello::test {

inline std::string Printed(double value, int decimals) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

} // namespace tarnello::test
