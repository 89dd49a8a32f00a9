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

double FitScaleToScreen(double storedFactor, double screenWidth, double screenHeight) {
    const double fromWidth = RoundToDecimals((screenWidth / 844.0 * 100.0 - 4.5) / 100.0, 3);
    const double fromHeight = RoundToDecimals((screenHeight / 600.0 * 100.0 - 4.5) / 100.0, 3);
    return std::min({storedFactor, fromWidth, fromHeight});
}

int ScaleSliderMaximum(double screenWidth, double screenHeight) {
    const double raw = 100.0 * std::min(screenHeight / 600.0, screenWidth / 844.0) - 5.0;
    return RoundHalfEvenInt(raw / 10.0) * 10;
}

QSize ScaledClientSize(double scale, int baseWidth, int baseHeight) {
    return {RoundHalfEvenInt(scale * baseWidth), RoundHalfEvenInt(scale * baseHeight)};
}

void ApplyScaledFont(QWidget* window, double scale) {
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
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QSize outer = window->frameGeometry().size();
    window->move(area.x() + RoundHalfEvenInt((area.width() - outer.width()) / 2.0),
                 area.y() + RoundHalfEvenInt((area.height() - outer.height()) / 2.0));
}

} // namespace tarnello::ui
