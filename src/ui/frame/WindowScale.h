#pragma once
// The window scale: the factor fitted to the screen, the scale slider's maximum, and the font that makes
// the content grow with the window.

#include <QMargins>
#include <QRect>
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
// The largest slider value (a multiple of ten, at least 100) at which a client of the base size, with the
// window's frame around it, fits the available area of the screen (the screen less its task bars).
int ScaleFittingArea(const QSize& available, const QMargins& frame, int baseWidth, int baseHeight);
// The frame a window manager puts around `window`: measured once the window is shown, a title bar and
// borders of usual size before.
QMargins WindowFrameMargins(const QWidget* window);
// The available area of the window's screen.
QRect AvailableArea(const QWidget* window);
// round(s x base width) x round(s x base height).
QSize ScaledClientSize(double scale, int baseWidth, int baseHeight);

// Font size in pixels of the window's text at scale 1.
inline constexpr int kBaseFontPixels = 12;
// Gives `window` (and its child windows) the font of scale `scale`.
void ApplyScaledFont(QWidget* window, double scale);
// Centres a window, frame included, on the available area of its screen; a window larger than the area
// keeps its title bar on the screen.
void CentreOnScreen(QWidget* window);

} // namespace tarnello::ui
