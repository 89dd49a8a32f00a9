/*
 * Draws sheet pile pictures with QPainter into transparent images. buildProfile turns a
 * SectionShape into the midline segments and interlock points of one pair, in millimetres with y
 * upwards. fit picks a Mapping that centres the pair inside the margins of the logical sketch, and
 * profilePath strokes the midline into one outline. drawSectionSketch adds the width, flange,
 * height and thickness dimensions to it; drawFamilySketch draws a fixed typical pair with its
 * letter. Every painter must go through begin first, because the scale and pixel-size font set
 * there are what all later coordinates and text measurements assume.
 */
#include "SketchDrawing.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace sketches {
namespace {

// Millimetres per inch for imperial figures: 50.8 mm prints as "2.00" with two decimals.
constexpr double kMmPerInch = 25.399956;

// Margins of the logical sketch: the height dimension on the left, the thickness labels on the right,
// the width dimensions above and below.
constexpr double kLeft = 70;
constexpr double kRight = 150;
constexpr double kTop = 62;
constexpr double kBottom = 66;
constexpr double kFontPx = 19; // legible when the sketch is shown at half size

// One straight piece of the midline in profile millimetres. profilePath averages the thicknesses
// of all segments instead of drawing each segment's own.
struct Segment {
    QPointF from; // mm, y upwards
    QPointF to;
    double thicknessMm;
};

// Midline of one pair: a trapezoidal wave one pair width long. Z piles interlock on the flanges (ends of
// the outer flanges and the middle of the inner flange), U piles on the wall axis in the middle of the webs.
struct PairProfile {
    std::vector<Segment> segments;
    std::vector<QPointF> interlocks;
    // This can differ from the section's pair width when buildProfile rebuilds the width from the
    // web angle.
    double widthMm = 0;
    double heightMm = 0;
    int wholeFlange = 0; // index of a whole flange segment (for the b dimension)
    int rightWeb = 0;    // index of the web labelled with t_w
    int rightFlange = 0; // index of the flange labelled with t_f
};

// Lays the pair from x = 0 to widthMm, with the wall axis at y = 0 and the flange midlines at ±(h
// − tf)/2. Zero or tiny h and b are raised to 1 mm, so the profile always has a size.
PairProfile buildProfile(const SectionShape& s) {
    PairProfile p;
    const double h = std::max(s.heightMm, 1.0);
    const double tf = std::clamp(s.flangeThicknessMm, 0.5, h / 3);
    const double tw = std::clamp(s.webThicknessMm, 0.5, h / 3);
    const double b = std::max(s.flangeWidthMm, 1.0);
    const double yT = (h - tf) / 2;
    const double yB = -yT;
    double widthMm = s.pairWidthM * 1000;
    // The two webs and two flange widths add up to the pair width, 2(b + d). For the typical Z
    // pair, 1340 / 2 − 480 gives d = 190 mm.
    double d = widthMm / 2 - b; // horizontal run of one whole web
    // The negated test also catches a NaN. When d is no more than 5% of b, the width comes from
    // the web angle instead, with angles outside 0.1 to 1.55 rad replaced by 1 rad. For example, h
    // = 420, tf = 13 and 1 rad give d ≈ 407 / 1.557 ≈ 261.3, so b = 480 makes the width ≈ 1482.6
    // mm.
    if (!(d > 0.05 * b)) {
        const double angle = s.webAngleRad > 0.1 && s.webAngleRad < 1.55 ? s.webAngleRad : 1.0;
        d = (h - tf) / std::tan(angle);
        widthMm = 2 * (b + d);
    }
    p.widthMm = widthMm;
    p.heightMm = h;
    auto add = [&](QPointF a, QPointF c, double t) { p.segments.push_back({a, c, t}); };
    // Z pair: half flange on top, web down, whole bottom flange, web up, half flange on top. The
    // middle interlock at widthMm / 2 is the centre of the bottom flange, which spans b/2 + d to
    // 1.5b + d.
    if (!s.isUType) {
        add({0, yT}, {b / 2, yT}, tf);
        add({b / 2, yT}, {b / 2 + d, yB}, tw);
        add({b / 2 + d, yB}, {1.5 * b + d, yB}, tf);
        add({1.5 * b + d, yB}, {1.5 * b + 2 * d, yT}, tw);
        add({1.5 * b + 2 * d, yT}, {widthMm, yT}, tf);
        p.interlocks = {{0, yT}, {widthMm / 2, yB}, {widthMm, yT}};
        p.wholeFlange = 2;
        p.rightWeb = 3;
        p.rightFlange = 4;
    } else {
        add({0, 0}, {d / 2, yT}, tw);
        add({d / 2, yT}, {d / 2 + b, yT}, tf);
        add({d / 2 + b, yT}, {1.5 * d + b, yB}, tw);
        add({1.5 * d + b, yB}, {1.5 * d + 2 * b, yB}, tf);
        add({1.5 * d + 2 * b, yB}, {widthMm, 0}, tw);
        p.interlocks = {{0, 0}, {widthMm / 2, 0}, {widthMm, 0}};
        p.wholeFlange = 1;
        p.rightWeb = 4;
        p.rightFlange = 1;
    }
    return p;
}

// Maps millimetres of the profile onto logical pixels of the sketch.
struct Mapping {
    double scale = 1; // px per mm
    double x0 = 0;    // px of x = 0
    double y0 = 0;    // px of y = 0
    QPointF operator()(QPointF mm) const { return {x0 + mm.x() * scale, y0 - mm.y() * scale}; }
};

// The smaller of the two scales is used so the whole pair fits. The pair is centred horizontally,
// and the axis is placed at the middle of the drawing area. For the typical Z pair in 480 x 320:
// areaW = 260, areaH = 192, scale = min(0.194, 0.457) ≈ 0.194 px per mm, x0 = 70 and y0 = 158.
Mapping fit(const PairProfile& p, double width, double height) {
    const double areaW = width - kLeft - kRight;
    const double areaH = height - kTop - kBottom;
    Mapping m;
    m.scale = std::min(areaW / p.widthMm, areaH / p.heightMm);
    m.x0 = kLeft + (areaW - p.widthMm * m.scale) / 2;
    m.y0 = kTop + areaH / 2;
    return m;
}

QPainterPath profilePath(const PairProfile& p, const Mapping& m) {
    // One plate thickness for the whole midline keeps clean mitred bends; flanges and webs of a section
    // differ by a few tenths of a millimetre, far below what the sketch can show.
    constexpr double minPx = 2.0; // thin plates stay visible on small sections
    // This is the plain mean over segments. For a Z pair with tf = 13 and tw = 10: (3·13 + 2·10) /
    // 5 = 11.8 mm, which is about 2.3 px at scale 0.194.
    double thicknessMm = 0;
    for (const Segment& s : p.segments)
        thicknessMm += s.thicknessMm / double(p.segments.size());
    QPainterPath midline;
    midline.moveTo(m(p.segments.front().from));
    for (const Segment& s : p.segments)
        midline.lineTo(m(s.to));
    QPainterPathStroker stroker;
    stroker.setWidth(std::max(thicknessMm * m.scale, minPx));
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setCapStyle(Qt::FlatCap);
    // simplified() merges the overlapping pieces of the stroke into a single outline, so the fill
    // and pen in drawProfile trace it once.
    return stroker.createStroke(midline).simplified();
}

// Imperial values are inches with the caller's decimals. Metric thicknesses always get one
// decimal. Other metric lengths drop the decimal when within 0.05 of a whole number: 420.02 gives
// "420" and 412.5 gives "412.5".
QString formatLength(double mm, Units units, int imperialDecimals, bool thickness) {
    if (units == Units::Imperial) return QString::number(mm / kMmPerInch, 'f', imperialDecimals);
    if (thickness) return QString::number(mm, 'f', 1);
    const bool whole = std::fabs(mm - std::round(mm)) < 0.05;
    return QString::number(mm, 'f', whole ? 0 : 1);
}

// A label "sym_sub = value": the subscript is drawn smaller and lowered. `anchor` is the left end of
// the baseline, or its centre when `centred`.
void drawLabel(QPainter& g, QPointF anchor, const QString& symbol, const QString& sub, const QString& value,
               bool centred) {
    QFont main = g.font();
    QFont small = main;
    // The subscript is 72% of the main pixel size, at least 1 px: the 19 px font from begin gives
    // 14 px.
    small.setPixelSize(std::max(1, int(std::lround(main.pixelSize() * 0.72))));
    const QFontMetricsF fm(main);
    const QFontMetricsF fs(small);
    const QString tail = " = " + value;
    // The whole width is measured before drawing so a centred label can start half of it left of
    // the anchor.
    const double width = fm.horizontalAdvance(symbol) + (sub.isEmpty() ? 0 : fs.horizontalAdvance(sub)) +
                         fm.horizontalAdvance(tail);
    double x = centred ? anchor.x() - width / 2 : anchor.x();
    const double y = anchor.y();
    g.drawText(QPointF(x, y), symbol);
    x += fm.horizontalAdvance(symbol);
    if (!sub.isEmpty()) {
        g.setFont(small);
        // The subscript baseline is lowered by 90% of the main font's descent.
        g.drawText(QPointF(x, y + fm.descent() * 0.9), sub);
        x += fs.horizontalAdvance(sub);
        g.setFont(main);
    }
    g.drawText(QPointF(x, y), tail);
}

// Draws a triangle with its point at tip, reaching size px back towards `towards` and 0.35 × size
// to each side. It is filled with the current brush. Coinciding points draw nothing, which avoids
// dividing by zero.
void drawArrowHead(QPainter& g, QPointF tip, QPointF towards, double size) {
    const QPointF dir = towards - tip;
    const double len = std::hypot(dir.x(), dir.y());
    if (len <= 0) return;
    const QPointF u = dir / len;
    const QPointF n(-u.y(), u.x());
    g.drawPolygon(QPolygonF({tip, tip + u * size + n * size * 0.35, tip + u * size - n * size * 0.35}));
}

// A dimension line between a and b with arrow heads at both ends.
void drawDimensionLine(QPainter& g, QPointF a, QPointF b) {
    g.drawLine(a, b);
    drawArrowHead(g, a, b, 9);
    drawArrowHead(g, b, a, 9);
}

// Circles with a 6 logical-pixel radius, whatever the profile scale.
void drawInterlocks(QPainter& g, const PairProfile& p, const Mapping& m, const Palette& pal) {
    g.setPen(QPen(pal.outline, 1.4));
    g.setBrush(pal.fill);
    for (const QPointF& at : p.interlocks)
        g.drawEllipse(m(at), 6, 6);
}

// Scaling here keeps every later coordinate in the 480 x 320 logical sketch for any output scale.
// The pixel-size font is what drawLabel and the dimension texts measure against.
QPainter& begin(QPainter& g, QImage& image, double scale) {
    g.begin(&image);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    g.scale(scale, scale);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(int(kFontPx));
    g.setFont(font);
    return g;
}

QImage blankImage(double scale) {
    // Physical size is the logical size times scale, rounded: 480 x 320 at 1, 1440 x 960 at 3.
    QImage image(int(std::lround(kSketchWidth * scale)), int(std::lround(kSketchHeight * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A dash-dot line along y = 0 that overhangs the pair by 4% of its width on each side.
void drawWallAxis(QPainter& g, const PairProfile& p, const Mapping& m, const Palette& pal) {
    QPen axis(pal.dimension, 0.8, Qt::DashDotLine);
    g.setPen(axis);
    g.drawLine(m({-0.04 * p.widthMm, 0}), m({1.04 * p.widthMm, 0}));
}

// The interlocks are drawn after the plate so their fill covers it.
void drawProfile(QPainter& g, const PairProfile& p, const Mapping& m, const Palette& pal) {
    g.setPen(QPen(pal.outline, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.setBrush(pal.fill);
    g.drawPath(profilePath(p, m));
    drawInterlocks(g, p, m, pal);
}

} // namespace

// Values in field order: outline, fill, dimension, text.
Palette darkLines() {
    return {QColor(0x1c, 0x24, 0x2c), QColor(0x8f, 0x9c, 0xa8), QColor(0x2a, 0x30, 0x36),
            QColor(0x10, 0x10, 0x10)};
}

Palette lightLines() {
    return {QColor(0xf2, 0xf4, 0xf6), QColor(0x6b, 0x7a, 0x88), QColor(0xd8, 0xdc, 0xe0),
            QColor(0xf8, 0xf8, 0xf8)};
}

// The axis and profile are drawn first and the dimensions over them. top, bottom, left and right
// bound the drawn pair in logical pixels, and every dimension is offset from them by fixed pixel
// distances.
QImage drawSectionSketch(const SectionShape& shape, Units units, const Palette& pal, double scale) {
    QImage image = blankImage(scale);
    QPainter g;
    begin(g, image, scale);
    const PairProfile p = buildProfile(shape);
    const Mapping m = fit(p, kSketchWidth, kSketchHeight);
    const double top = m.y0 - p.heightMm / 2 * m.scale;
    const double bottom = m.y0 + p.heightMm / 2 * m.scale;
    const double left = m.x0;
    const double right = m.x0 + p.widthMm * m.scale;

    drawWallAxis(g, p, m, pal);
    drawProfile(g, p, m, pal);

    g.setPen(QPen(pal.dimension, 1.2));
    g.setBrush(pal.dimension);
    const QFontMetricsF fm(g.font());

    // Pair width on the side away from the dimensioned flange, b on the flange's own side.
    const Segment& flange = p.segments[std::size_t(p.wholeFlange)];
    // The width goes on the side opposite the whole flange, so the two horizontal dimensions never
    // share a side. For a Z pair the whole flange is at the bottom, so b goes below and the width
    // above; for a U pair it is the reverse.
    const bool flangeOnTop = flange.from.y() > 0;
    const double widthY = flangeOnTop ? bottom + 30 : top - 30;
    const double flangeY = flangeOnTop ? top - 30 : bottom + 30;
    // Text below a line sits one ascent + 4 px under it; text above a line sits 6 px over it.
    const double widthTextY = flangeOnTop ? widthY + fm.ascent() + 4 : widthY - 6;
    const double flangeTextY = flangeOnTop ? flangeY - 6 : flangeY + fm.ascent() + 4;

    // The printed width is the database pair width whenever that is positive, even if the drawing
    // used a width rebuilt from the web angle.
    const double pairWidthMm = shape.pairWidthM > 0 ? shape.pairWidthM * 1000 : p.widthMm;
    g.drawLine(QPointF(left, flangeOnTop ? bottom + 4 : top - 4), QPointF(left, widthY));
    g.drawLine(QPointF(right, flangeOnTop ? bottom + 4 : top - 4), QPointF(right, widthY));
    drawDimensionLine(g, {left, widthY}, {right, widthY});
    g.setPen(pal.text);
    const QString widthText = formatLength(pairWidthMm, units, 2, false);
    g.drawText(QPointF((left + right) / 2 - fm.horizontalAdvance(widthText) / 2, widthTextY), widthText);

    g.setPen(QPen(pal.dimension, 1.2));
    // The flange dimension spans the ends of the whole flange's midline, while the label prints
    // the database flange width.
    const double fa = m(flange.from).x();
    const double fb = m(flange.to).x();
    const double flangeEdge = flangeOnTop ? top - 4 : bottom + 4;
    g.drawLine(QPointF(fa, flangeEdge), QPointF(fa, flangeY));
    g.drawLine(QPointF(fb, flangeEdge), QPointF(fb, flangeY));
    drawDimensionLine(g, {fa, flangeY}, {fb, flangeY});
    g.setPen(pal.text);
    drawLabel(g, {(fa + fb) / 2, flangeTextY}, QStringLiteral("b"), {},
              formatLength(shape.flangeWidthMm, units, 2, false), true);

    // Height on the left, written upwards.
    g.setPen(QPen(pal.dimension, 1.2));
    // Height is drawn 30 px left of the pair. After the −90° rotation the label reads bottom to
    // top, centred on the line and left of it.
    const double hx = left - 30;
    g.drawLine(QPointF(left - 4, top), QPointF(hx - 4, top));
    g.drawLine(QPointF(left - 4, bottom), QPointF(hx - 4, bottom));
    drawDimensionLine(g, {hx, top}, {hx, bottom});
    // Without save and restore, the translation and rotation would carry over to the thickness
    // labels.
    g.save();
    g.translate(hx - 6, (top + bottom) / 2);
    g.rotate(-90);
    g.setPen(pal.text);
    drawLabel(g, {0, 0}, QStringLiteral("h"), {}, formatLength(shape.heightMm, units, 2, false), true);
    g.restore();

    // Thicknesses on the right, with leaders from the plates they name.
    const double labelX = right + 30;
    const Segment& tfSeg = p.segments[std::size_t(p.rightFlange)];
    const Segment& twSeg = p.segments[std::size_t(p.rightWeb)];
    // The leader points are three quarters along the labelled flange and 65% of the web's rise
    // from its lower end.
    const QPointF tfPoint = m(tfSeg.from * 0.25 + tfSeg.to * 0.75);
    const QPointF twLow = twSeg.from.y() < twSeg.to.y() ? twSeg.from : twSeg.to;
    const QPointF twHigh = twSeg.from.y() < twSeg.to.y() ? twSeg.to : twSeg.from;
    const QPointF twPoint = m(twLow * 0.35 + twHigh * 0.65); // clear of the wall axis
    // The t_f baseline stays at least one ascent below the top. A t_w label closer than 1.4 line
    // heights is pushed that far below t_f, then kept no lower than one ascent below the bottom.
    double tfLabelY = std::max(tfPoint.y(), top + fm.ascent());
    double twLabelY = twPoint.y();
    if (std::fabs(twLabelY - tfLabelY) < fm.height() * 1.4) twLabelY = tfLabelY + fm.height() * 1.4;
    twLabelY = std::min(twLabelY, bottom + fm.ascent());
    g.setPen(QPen(pal.dimension, 0.8));
    // Leaders end 4 px left of the label, a third of an ascent above its baseline.
    g.drawLine(tfPoint, QPointF(labelX - 4, tfLabelY - fm.ascent() / 3));
    g.drawLine(twPoint, QPointF(labelX - 4, twLabelY - fm.ascent() / 3));
    g.drawEllipse(tfPoint, 1.6, 1.6);
    g.drawEllipse(twPoint, 1.6, 1.6);
    g.setPen(pal.text);
    drawLabel(g, {labelX, tfLabelY}, QStringLiteral("t"), QStringLiteral("f"),
              formatLength(shape.flangeThicknessMm, units, 3, true), false);
    drawLabel(g, {labelX, twLabelY}, QStringLiteral("t"), QStringLiteral("w"),
              formatLength(shape.webThicknessMm, units, 3, true), false);

    // Unit of every figure, in the lower right corner.
    QFont unitFont = g.font();
    // The unit font is only used for this last text before the painter ends.
    unitFont.setPixelSize(15);
    g.setFont(unitFont);
    const QString unitText = units == Units::Metric ? QStringLiteral("[mm]") : QStringLiteral("[in]");
    g.drawText(QRectF(0, 0, kSketchWidth - 8, kSketchHeight - 6), Qt::AlignRight | Qt::AlignBottom, unitText);
    g.end();
    return image;
}

// A fixed typical shape with no web angle, so buildProfile keeps the given pair width. For U, d =
// 600 − 340 = 260 mm, well above 5% of b.
QImage drawFamilySketch(bool isUType, const Palette& pal, double scale) {
    SectionShape typical;
    typical.isUType = isUType;
    typical.heightMm = isUType ? 360 : 420;
    typical.flangeWidthMm = isUType ? 340 : 480;
    typical.flangeThicknessMm = 13;
    typical.webThicknessMm = 10;
    typical.pairWidthM = isUType ? 1.2 : 1.34;
    QImage image = blankImage(scale);
    QPainter g;
    begin(g, image, scale);
    const PairProfile p = buildProfile(typical);
    const Mapping m = fit(p, kSketchWidth, kSketchHeight);
    drawWallAxis(g, p, m, pal);
    drawProfile(g, p, m, pal);
    QFont big = g.font();
    // The family letter is drawn in 34 px bold in the lower right corner.
    big.setPixelSize(34);
    big.setBold(true);
    g.setFont(big);
    g.setPen(pal.text);
    g.drawText(QRectF(0, 0, kSketchWidth - 16, kSketchHeight - 10), Qt::AlignRight | Qt::AlignBottom,
               isUType ? QStringLiteral("U") : QStringLiteral("Z"));
    g.end();
    return image;
}

namespace {

// Fills a disc on a transparent image, ringed by a 3 px pen in disc.darker(125). The radius is
// half the shorter side minus 3, so the ring stays inside: 136 x 135 gives r = 64.5.
QImage verdictDisc(int width, int height, QColor disc) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(disc.darker(125), 3));
    g.setBrush(disc);
    const double r = std::min(width, height) / 2.0 - 3;
    g.drawEllipse(QPointF(width / 2.0, height / 2.0), r, r);
    return image;
}

} // namespace

QImage drawVerdictOk() {
    QImage image = verdictDisc(136, 135, QColor(0x2e, 0xa0, 0x46));
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::white, 15, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    // Fixed pixel coordinates inside the 136 x 135 disc image.
    tick.moveTo(38, 70);
    tick.lineTo(60, 93);
    tick.lineTo(100, 45);
    g.drawPath(tick);
    g.end();
    // The image is converted from premultiplied to plain ARGB32 before it is returned.
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage drawVerdictNo() {
    QImage image = verdictDisc(136, 136, QColor(0xf2, 0x6a, 0x1b));
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::white, 15, Qt::SolidLine, Qt::RoundCap));
    // Both diagonals run between 45 and 91, so the cross is centred on 68, the centre of the 136 x
    // 136 disc.
    g.drawLine(QPointF(45, 45), QPointF(91, 91));
    g.drawLine(QPointF(91, 45), QPointF(45, 91));
    g.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace sketches
