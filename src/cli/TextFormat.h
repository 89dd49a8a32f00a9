#pragma once
// Small text helpers of the command-line tool: printf-like number texts for the text and CSV output
// ("." as decimal separator whatever the locale) and the case folding of typed names.

#include <string>
#include <string_view>

namespace tarnello::cli {

// `value` fixed-point with `decimals` decimals.
std::string Fixed(double value, int decimals);

// `text` with its ASCII letters in lower case.
std::string Lowercase(std::string_view text);

} // namespace tarnello::cli
