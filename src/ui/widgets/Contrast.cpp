/*
 * Computes relative luminance and contrast ratio as the accessibility guidelines define them.
 * LegibleOn uses these to push a text colour toward white or black until it reaches a minimum
 * ratio against its background.
 */
#include "widgets/Contrast.h"

#include <algorithm>
#include <cmath>

namespace tarnello::ui {

namespace {
// Converts an sRGB channel in 0..1 to linear light.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
} // namespace

double RelativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The ratio is at least 1 whatever the argument order. White against black gives (1 + 0.05) /
    // (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDarkBackground(const QColor& background) {
    // Dark when white text reads better on it than black text.
    return ContrastRatio(background, Qt::white) > ContrastRatio(background, Qt::black);
}

QColor LegibleOn(const QColor& text, const QColor& background, double minimum) {
    // Invalid colours are returned unchanged.
    if (!text.isValid() || !background.isValid() || ContrastRatio(text, background) >= minimum) return text;
    const QColor target = IsDarkBackground(background) ? QColor(Qt::white) : QColor(Qt::black);
    // Mix toward white or black in small steps: the hue stays recognisable (green stays green).
    const QColor from = text.toRgb();
    // Steps of 5% toward the target, returning the first mix that reaches the minimum. If no mix
    // does, the pure target is returned.
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        const QColor mixed = QColor::fromRgbF(float(from.redF() + (target.redF() - from.redF()) * t),
                                              float(from.greenF() + (target.greenF() - from.greenF()) * t),
                                              float(from.blueF() + (target.blueF() - from.blueF()) * t));
        if (ContrastRatio(mixed, background) >= minimum) return mixed;
    }
    return target;
}

} // namespace tarnello::ui
