/*
 * Turns screen and frame sizes into the window's scale factor, the slider limits, the client size
 * and the font, and places the window on its screen. The fitting functions work on plain numbers.
 * WindowFrameMargins and AvailableArea measure a live window, and CentreOnScreen combines the two.
 * CentreOnScreen therefore places the window correctly only once it has its final size.
 */
#include "frame/WindowScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "base/Rounding.h"

#include <algorithm>
#include <cmath>

namespace tarnello::ui {

int RoundHalfEvenInt(double value) {
    return static_cast<int>(RoundHalfEven(value));
}

// Example: a 1920 x 1080 screen gives 2.230 from the width and 1.755 from the height, so a stored
// 3.0 becomes 1.755.
double FitScaleToScreen(double storedFactor, double screenWidth, double screenHeight) {
    const double fromWidth = RoundToDecimals((screenWidth / 844.0 * 100.0 - 4.5) / 100.0, 3);
    const double fromHeight = RoundToDecimals((screenHeight / 600.0 * 100.0 - 4.5) / 100.0, 3);
    return std::min({storedFactor, fromWidth, fromHeight});
}

// Example: 1366 x 768 gives min(1.28, 1.618) x 100 - 5 = 123; 12.3 rounds to 12, so the maximum is
// 120.
int ScaleSliderMaximum(double screenWidth, double screenHeight) {
    const double raw = 100.0 * std::min(screenHeight / 600.0, screenWidth / 844.0) - 5.0;
    return RoundHalfEvenInt(raw / 10.0) * 10;
}

int ScaleFittingArea(const QSize& available, const QMargins& frame, int baseWidth, int baseHeight) {
    const double width = available.width() - frame.left() - frame.right();
    const double height = available.height() - frame.top() - frame.bottom();
    const double largest = 100.0 * std::min(width / baseWidth, height / baseHeight);
    // The 1e-9 keeps a quotient that should be whole, such as 160 / 10, from dropping to the
    // multiple below through floating error. Example: room of 1904 x 992 with a base of 844 x 600
    // gives 165.3, so the result is 160. Small areas still get 100.
    return std::max(100, static_cast<int>(std::floor(largest / 10.0 + 1e-9)) * 10);
}

QMargins WindowFrameMargins(const QWidget* window) {
    if (window->isVisible()) {
        const QRect outer = window->frameGeometry();
        const QRect inner = window->geometry();
        return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                outer.bottom() - inner.bottom()};
    }
    // Qt reports no frame before the window is shown, so fixed margins are used instead.
    return {8, 40, 8, 8};
}

QRect AvailableArea(const QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // With no screen at all, a fixed 1024 x 768 area keeps the callers' arithmetic defined.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QSize ScaledClientSize(double scale, int baseWidth, int baseHeight) {
    return {RoundHalfEvenInt(scale * baseWidth), RoundHalfEvenInt(scale * baseHeight)};
}

void ApplyScaledFont(QWidget* window, double scale) {
    // The text is never below 6 px. At scale 1.5 it is 18 px and the indicators are 16 px (16.2
    // rounded).
    const int pixels = std::max(6, RoundHalfEvenInt(kBaseFontPixels * scale));
    QFont font = window->font();
    font.setPixelSize(pixels);
    window->setAttribute(Qt::WA_WindowPropagation);
    window->setFont(font);
    // A style sheet of the application (the style files) keeps fonts from propagating to polished
    // children, so the size is also given as a style rule; check marks and radio dots grow with it.
    window->setStyleSheet(
        QStringLiteral("QWidget { font-size: %1px; } "
                       "QCheckBox::indicator, QRadioButton::indicator { width: %2px; height: %2px; }")
            .arg(pixels)
            .arg(RoundHalfEvenInt(pixels * 0.9)));
}

void CentreOnScreen(QWidget* window) {
    const QRect area = AvailableArea(window);
    const QMargins frame = WindowFrameMargins(window);
    const QSize outer = window->size().grownBy(frame);
    // max(0, ...) pins a window larger than the area to the area's left and top edges. Example: a
    // 1016 x 748 outer size on a 1920 x 1040 area at the origin lands at (452, 146).
    const int x = area.x() + std::max(0, RoundHalfEvenInt((area.width() - outer.width()) / 2.0));
    const int y = area.y() + std::max(0, RoundHalfEvenInt((area.height() - outer.height()) / 2.0));
    // move() places the frame's top-left corner.
    window->move(x, y);
}

} // namespace tarnello::ui
