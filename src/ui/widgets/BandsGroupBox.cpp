/*
 * Group box that, after its normal painting, overlays horizontal stripes in the palette's
 * highlight colour. Density sets how many stripes there are and intensity sets their opacity, and
 * each setter repaints.
 */
#include "widgets/BandsGroupBox.h"

#include <QPainter>

#include <algorithm>

namespace tarnello::ui {

BandsGroupBox::BandsGroupBox(const QString& objectName, QWidget* parent) : QGroupBox(parent) {
    setObjectName(objectName);
}

void BandsGroupBox::setBandDensity(double density) {
    m_density = density;
    update();
}

void BandsGroupBox::setBandIntensity(double intensity) {
    m_intensity = std::max(0.0, intensity);
    update();
}

void BandsGroupBox::paintEvent(QPaintEvent* event) {
    QGroupBox::paintEvent(event);
    // A density of 0.5 or less, or zero intensity, draws no bands.
    if (m_density <= 0.5 || m_intensity <= 0) return;
    QPainter painter(this);
    QColor band = palette().color(QPalette::Highlight);
    band.setAlphaF(static_cast<float>(std::min(1.0, m_intensity)));
    // density d: d bands over the height, each half a period high
    const double period = std::max(2.0, height() / m_density);
    for (double y = 0; y < height(); y += period)
        painter.fillRect(QRectF(0, y, width(), period / 2), band);
}

} // namespace tarnello::ui
