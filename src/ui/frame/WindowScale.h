#pragma once
// The window scale: the factor fitted to the screen, the scale slider's maximum, and the font that makes
// the content grow with the window.

#include <QSize>

class QWidget;

namespace tarnello::ui {

// Nearest integer, ties to the even neighbour.
int RoundHalfEvenInt(double value);

// The smallest of the stored factor and the two screen candidates (W / 844 and H / 600 less 4.5 %, three
// decimals): the stored default of 3.0 means "as large as the screen allows".
double FitScaleToScreen(double storedFactor, double screenWidth, double screenHeight);
// 100 x min(H / 600, W / 844) - 5, rounded to a multiple of ten.
int ScaleSliderMaximum(double screenWidth, double screenHeight);
// round(s x base width) x round(s x base height).
QSize ScaledClientSize(double scale, int baseWidth, int baseHeight);

// Font size in pixels of the window's text at scale 1.
inline constexpr int kBaseFontPixels = 12;
// Gives `window` (and its child windows) the font of scale `scale`.
void ApplyScaledFont(QWidget* window, double scale);
// Centres a window of the given outer size on its screen.
void CentreOnScreen(QWidget* window);

} // namespace tarnello::ui
