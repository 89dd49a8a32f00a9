#pragma once
// printf-like number texts for the text and CSV output: "." as decimal separator whatever the locale.

#include <string>

namespace tarnello::cli {

// `value` fixed-point with `decimals` decimals.
std::string Fixed(double value, int decimals);

} // namespace tarnello::cli
