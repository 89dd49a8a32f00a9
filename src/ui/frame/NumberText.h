#pragma once
// Numbers as the window writes and reads them, with the user's number format (DisplayFormat): fixed
// point, the shortest decimal form, and the plain decimal text of a number box.

#include "base/NumberFormat.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

namespace tarnello::ui {

// The number format of the window, taken from the locale at start.
const DisplayFormat& CurrentDisplayFormat();
void SetDisplayFormat(const DisplayFormat& format);

// "%1.<decimals>f" with the locale's decimal separator.
QString FormatFixed(double value, int decimals);
// "%<width>.<decimals>f": right-aligned in `width` characters.
QString FormatFixedWidth(double value, int width, int decimals);
// Shortest decimal form ("1.1", "10", "2.5").
QString FormatShortest(double value);
// A printf-like format of the core (Format) with the window's number format.
QString FormatText(const char* pattern, std::initializer_list<FormatArg> args);
// A decimal number written with the locale's separator, blanks around it allowed; no sign, no exponent.
std::optional<double> ParseNumber(const QString& text);

} // namespace tarnello::ui
