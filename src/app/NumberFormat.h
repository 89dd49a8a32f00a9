#pragma once
// Numbers written and read with the user's locale, independent of the C library's global locale.

#include <string>

namespace tarnello {

// The locale's number format: the program writes and reads every number with these separators.
struct DisplayFormat {
    std::string DecimalSeparator = ".";
    std::string ThousandsSeparator = ",";
};

} // namespace tarnello
