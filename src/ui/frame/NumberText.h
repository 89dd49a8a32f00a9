#pragma once
// Numbers as the window writes and reads them: fixed-point with the locale's decimal separator, and the
// shortest decimal form. Ties round as printf does on the binary value.

#include <QString>

#include <optional>

namespace tarnello::ui {

// "%1.<decimals>f" with the locale's decimal separator.
QString FormatFixed(double value, int decimals);
// "%<width>.<decimals>f": right-aligned in `width` characters.
QString FormatFixedWidth(double value, int width, int decimals);
// Shortest decimal form that reads back to the same double ("1.1", "10", "2.5").
QString FormatShortest(double value);
// A decimal number written with the locale's separator, blanks around it allowed; no sign, no exponent.
std::optional<double> ParseNumber(const QString& text);

} // namespace tarnello::ui
