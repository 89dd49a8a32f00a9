#pragma once
// Legibility of text colours: the contrast ratio of two colours as the accessibility guidelines define it
// (relative luminance, 1:1 to 21:1), and a text colour moved just far enough from its background to be
// read (4.5:1 for body text).

#include <QColor>

namespace tarnello::ui {

inline constexpr double kLegibleContrast = 4.5;

double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& a, const QColor& b);
bool IsDarkBackground(const QColor& background);

// `text` itself when it reaches `minimum` against `background`; otherwise the same hue made lighter (on a
// dark background) or darker (on a light one) until it does.
QColor LegibleOn(const QColor& text, const QColor& background, double minimum = kLegibleContrast);

} // namespace tarnello::ui
