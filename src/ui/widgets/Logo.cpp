/*
 * Draws the logo into a square transparent pixmap: a ring, then one zigzag path of four Z
 * profiles, both in `colour`, with every measure a fraction of `size`.
 */
#include "widgets/Logo.h"

#include <QPainter>
#include <QPainterPath>

namespace tarnello::ui {

QPixmap MakeLogo(int size, const QColor& colour) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    painter.setPen(QPen(colour, s * 0.05));
    painter.drawEllipse(QRectF(s * 0.05, s * 0.05, s * 0.9, s * 0.9));
    // A run of Z-shaped pile profiles: flange, inclined web, flange.
    QPainterPath path;
    const double top = s * 0.38, bottom = s * 0.62, step = s * 0.2;
    double x = s * 0.14;
    path.moveTo(x, top);
    // Even steps fall from top to bottom and odd ones rise back, each starting where the last
    // ended; for size 100 the path runs from x 14 to 94 between y 38 and 62.
    for (int i = 0; i < 4; ++i) {
        const double y0 = (i % 2 == 0) ? top : bottom;
        const double y1 = (i % 2 == 0) ? bottom : top;
        path.lineTo(x + step * 0.3, y0);
        path.lineTo(x + step * 0.7, y1);
        x += step;
        path.lineTo(x, y1);
    }
    painter.setPen(QPen(colour, s * 0.06, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    return pixmap;
}

} // namespace tarnello::ui
