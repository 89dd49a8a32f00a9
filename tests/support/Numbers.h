#pragma once
// Numbers as the program shows them: the two display formats, and a value printed with "%1.<d>f" as the
// results tab does, for comparing worked values to the last digit.

#include "base/NumberFormat.h"

#include <charconv>
#include <string>

namespace tarnello::test {

inline const DisplayFormat kDot{".", ","};
inline const DisplayFormat kComma{",", "."};

inline std::string Printed(double value, int decimals) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

} // namespace tarnello::test
