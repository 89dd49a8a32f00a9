/*
 * Draws one ChartPicture in a Qt Charts view. The first curve is a line series with optional
 * square markers, the second a line series with its own point markers; a value axis runs from zero
 * on the left, and a category axis on the bottom puts its labels at given values. Scene items on
 * the chart add value marks, a rounded subtitle box, cross-hair lines and class-limit lines, while
 * two QLabels on the widget carry the class 4 warning and callout. draw stores the picture and
 * rebuilds the chart's contents; placeOverlays then positions the marks, subtitle, labels and
 * bottom-axis labels, and runs again whenever the plot area or the widget size changes. Pointer
 * moves, the pointer leaving and context-menu requests are passed on as signals.
 */
#include "charts/ChartView.h"

#include <QCategoryAxis>
#include <QChart>
#include <QContextMenuEvent>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainterPath>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace tarnello::ui {

namespace {

// Pens of the cross-hair and the two class-limit lines, the second series' colour and the subtitle
// box's fill.
const QColor kCrossHair(0xA9, 0xA9, 0xA9);
const QColor kClass3Line(0xFF, 0x00, 0x00);
const QColor kClass2Line(0xB0, 0xC4, 0xDE);
const QColor kSeries2Colour(0x1F, 0x5F, 0xA8);
const QColor kSubtitleBox(0x80, 0x80, 0x80);

QList<QPointF> toPoints(const std::vector<ChartPoint>& points) {
    QList<QPointF> out;
    out.reserve(static_cast<qsizetype>(points.size()));
    for (const ChartPoint& p : points)
        out.append(QPointF(p.x, p.y));
    return out;
}

// A left-axis maximum a little above the largest value, on a round number.
double niceMaximum(double largest) {
    // Zero, negative and NaN inputs all give 1, because !(x > 0) is also true for NaN.
    if (!(largest > 0)) return 1;
    const double target = largest * 1.1;
    // Example: largest 420 gives target 462 and power 100; the first step with step * power >= 462
    // is 5, so the maximum is 500.
    const double power = std::pow(10.0, std::floor(std::log10(target)));
    for (const double step : {1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0})
        if (step * power >= target) return step * power;
    return 10 * power;
}

// A round tick interval giving four to eight ticks up to `top`.
double tickStep(double top) {
    if (!(top > 0)) return 1;
    // Example: top 500 gives raw 100 and power 100, so the step is 100 and there are five
    // intervals; top 1000 gives a step of 200.
    const double raw = top / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double step : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (step * power >= raw) return step * power;
    return 10 * power;
}

} // namespace

// The chart's pieces. They are created with the chart, or the subtitle box, as their Qt parent, so
// these pointers do not delete them; only the value marks are deleted by hand, in draw.
class ChartView::Parts {
public:
    QChart* chart = nullptr;
    QLineSeries* line1 = nullptr;
    QScatterSeries* markers1 = nullptr; // rectangular point markers of the first series
    QLineSeries* line2 = nullptr;       // circular markers: the series' own points
    QValueAxis* left = nullptr;
    QCategoryAxis* bottom = nullptr;
    // One text item per picture mark, in the same order as m_picture.marks; placeOverlays pairs
    // them by index.
    std::vector<QGraphicsSimpleTextItem*> marks;
    QGraphicsPathItem* subtitleBox = nullptr;
    QGraphicsSimpleTextItem* subtitle = nullptr;
    QGraphicsLineItem* vertical = nullptr;
    QGraphicsLineItem* horizontal = nullptr;
    QGraphicsLineItem* class3 = nullptr;
    QGraphicsLineItem* class2 = nullptr;
};

ChartView::ChartView(QWidget* parent) : QChartView(parent), m_parts(std::make_unique<Parts>()) {
    setObjectName(QStringLiteral("TeeCh_Wx"));
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::NoRubberBand);
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame); // the viewport's pixels are the widget's: overlays and pointer agree
    setMinimumSize(360, 260);
    Parts& p = *m_parts;
    // The QChart is handed to setChart below, which gives it to the view.
    p.chart = new QChart;
    // The legend names the series under the plot, on screen and in every picture and print made of it.
    p.chart->legend()->setAlignment(Qt::AlignBottom);
    p.chart->legend()->setObjectName(QStringLiteral("ChartLegend"));
    p.chart->setLocalizeNumbers(true);
    p.chart->setAnimationOptions(QChart::NoAnimation);
    p.chart->setBackgroundRoundness(0);
    p.line1 = new QLineSeries(p.chart);
    p.line1->setObjectName(QStringLiteral("Series1"));
    p.markers1 = new QScatterSeries(p.chart);
    p.markers1->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    p.markers1->setMarkerSize(7);
    p.markers1->setBorderColor(Qt::transparent);
    p.line2 = new QLineSeries(p.chart);
    p.line2->setObjectName(QStringLiteral("Series2"));
    p.line2->setPointsVisible(true);
    p.line2->setMarkerSize(5);
    p.line2->setColor(kSeries2Colour);
    p.left = new QValueAxis(p.chart);
    p.left->setLabelFormat(QStringLiteral("%.0f"));
    p.left->setMin(0);
    p.bottom = new QCategoryAxis(p.chart);
    // Each label sits at its category's end value instead of being centred in the interval, so a
    // label appears exactly at the value it names.
    p.bottom->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    p.chart->addAxis(p.bottom, Qt::AlignBottom);
    p.chart->addAxis(p.left, Qt::AlignLeft);
    // Every series is attached to both axes. valueAt, positionOf, the marks and the cross-hair all
    // map values through line1.
    for (QXYSeries* series : {static_cast<QXYSeries*>(p.line1), static_cast<QXYSeries*>(p.markers1),
                              static_cast<QXYSeries*>(p.line2)}) {
        p.chart->addSeries(series);
        series->attachAxis(p.bottom);
        series->attachAxis(p.left);
    }
    setChart(p.chart);

    // The subtitle box has Z 20, which draws it above the value marks (Z 10) and below the lines
    // (Z 30).
    p.subtitleBox = new QGraphicsPathItem(p.chart);
    p.subtitleBox->setBrush(kSubtitleBox);
    p.subtitleBox->setPen(Qt::NoPen);
    p.subtitleBox->setZValue(20);
    p.subtitle = new QGraphicsSimpleTextItem(p.subtitleBox);
    p.subtitle->setBrush(Qt::white);
    // The lines stay hidden until showCrossHair places them.
    const auto line = [&p](const QColor& colour) {
        auto* item = new QGraphicsLineItem(p.chart);
        item->setPen(QPen(colour, 2));
        item->setZValue(30);
        item->hide();
        return item;
    };
    p.vertical = line(kCrossHair);
    p.horizontal = line(kCrossHair);
    p.class3 = line(kClass3Line);
    p.class2 = line(kClass2Line);

    // The class 4 warning and callout are child widgets of the view, not scene items, so
    // placeOverlays moves them in widget pixels.
    m_class4 = new QLabel(QStringLiteral("!! Class 4 section !!"), this);
    m_class4->setObjectName(QStringLiteral("Lbl_Class4"));
    m_class4->setAlignment(Qt::AlignCenter);
    m_class4->hide();
    m_callout = new QLabel(QStringLiteral(" Class 4 \u2193"), this);
    m_callout->setObjectName(QStringLiteral("CP_TeeCh_Wx"));
    m_callout->setAutoFillBackground(true);
    m_callout->setFrameShape(QFrame::Box);
    m_callout->hide();
    // A new plot area moves every point, so every overlay must be placed again.
    connect(p.chart, &QChart::plotAreaChanged, this, [this] { placeOverlays(); });
    applyColours();
}

ChartView::~ChartView() = default;

void ChartView::applyColours() {
    Parts& p = *m_parts;
    const QPalette pal = palette();
    const QColor text = pal.color(QPalette::WindowText);
    QColor grid = text;
    // Grid lines use the text colour at alpha 60 of 255, so they stay faint on both light and dark
    // palettes.
    grid.setAlpha(60);
    p.chart->setBackgroundBrush(pal.brush(QPalette::Base));
    setBackgroundBrush(pal.brush(QPalette::Base));
    p.chart->setPlotAreaBackgroundVisible(false);
    p.chart->setTitleBrush(text);
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(p.left), static_cast<QAbstractAxis*>(p.bottom)}) {
        axis->setLabelsBrush(text);
        axis->setTitleBrush(text);
        axis->setGridLineColor(grid);
        axis->setLinePenColor(text);
    }
    // The chart's texts follow the window's font, so that they grow with the window scale.
    const QFont base = font();
    QFont bold = base;
    bold.setBold(true);
    p.chart->setTitleFont(bold);
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(p.left), static_cast<QAbstractAxis*>(p.bottom)}) {
        axis->setLabelsFont(base);
        axis->setTitleFont(bold);
    }
    for (QGraphicsSimpleTextItem* mark : p.marks) {
        mark->setBrush(text);
        mark->setFont(base);
    }
    p.chart->legend()->setLabelColor(text);
    p.chart->legend()->setFont(base);
    // Example: a font height of 20 gives markers of 9 for the first series and 6.75 for the
    // second; a height of 10 gives 4.5, raised to the floor of 6.
    const double marker = std::max(6.0, QFontMetricsF(base).height() * 0.45);
    p.markers1->setMarkerSize(marker);
    p.line2->setMarkerSize(marker * 0.75);
    QFont big = font();
    // A font set in pixels reports a point size of -1, so its pixel size is doubled instead.
    if (big.pointSizeF() > 0)
        big.setPointSizeF(big.pointSizeF() * 2);
    else
        big.setPixelSize(std::max(2, big.pixelSize() * 2));
    big.setBold(true);
    m_class4->setFont(big);
    m_class4->setStyleSheet(QStringLiteral("color: #FF3700; background: transparent;"));
}

void ChartView::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    // Palette, style and font changes reapply the colours and fonts, so a theme or scale change
    // reaches the chart.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::FontChange)
        applyColours();
}

void ChartView::draw(const ChartPicture& picture) {
    m_picture = picture;
    Parts& p = *m_parts;
    // The old cross-hair positions belong to the old axes, so the lines are hidden until the next
    // pointer move.
    hideCrossHair();
    p.chart->setTitle(picture.title);
    p.left->setTitleText(picture.leftTitle);
    p.bottom->setTitleText(picture.bottomTitle);

    // Bottom axis: the labels of the tab at their values, thinned to those that read side by side once the
    // plot's width is known (placeOverlays).
    m_bottomLabelsShown.assign(1, std::size_t(-1)); // none matches: the next placement writes them
    p.bottom->setStartValue(0);
    // A bottom maximum of zero or less gives a range of 0 to 1.
    p.bottom->setRange(0, picture.bottomMaximum > 0 ? picture.bottomMaximum : 1);
    p.bottom->setGridLineVisible(picture.bottomGrid);

    double largest = 0;
    for (const auto* series : {&picture.series1, &picture.series2})
        for (const ChartPoint& q : *series)
            largest = std::max(largest, q.y);
    // Left axis from 0; its ticks on round values even when the maximum is given.
    const double top = picture.leftMaximum > 0 ? picture.leftMaximum : niceMaximum(largest);
    p.left->setRange(0, top);
    p.left->setTickType(QValueAxis::TicksDynamic);
    // Anchoring the dynamic ticks at 0 puts them on multiples of tickStep(top).
    p.left->setTickAnchor(0);
    p.left->setTickInterval(tickStep(top));

    p.line1->setColor(picture.colour1);
    p.markers1->setColor(picture.colour1);
    p.line1->replace(toPoints(picture.series1));
    // Without point markers the marker series is emptied, not hidden.
    p.markers1->replace(picture.pointMarkers ? toPoints(picture.series1) : QList<QPointF>());
    p.line2->replace(toPoints(picture.series2));
    p.line2->setPointsVisible(picture.pointMarkers);
    p.line1->setName(picture.name1);
    p.line2->setName(picture.name2);
    QLegend* legend = p.chart->legend();
    // With both names empty the legend is hidden altogether. Otherwise a series' entry shows only
    // when it has a name and at least one point.
    legend->setVisible(!picture.name1.isEmpty() || !picture.name2.isEmpty());
    for (QLegendMarker* marker : legend->markers(p.markers1))
        marker->setVisible(false); // the point markers of series 1 are part of its entry
    for (QLegendMarker* marker : legend->markers(p.line1))
        marker->setVisible(!picture.name1.isEmpty() && !picture.series1.empty());
    for (QLegendMarker* marker : legend->markers(p.line2))
        marker->setVisible(!picture.name2.isEmpty() && !picture.series2.empty());

    // Marks are rebuilt on every draw; the old items are deleted first, so no stale text stays in
    // the scene.
    for (QGraphicsSimpleTextItem* mark : p.marks)
        delete mark;
    p.marks.clear();
    const QColor text = palette().color(QPalette::WindowText);
    for (const ChartMark& mark : picture.marks) {
        auto* item = new QGraphicsSimpleTextItem(mark.text, p.chart);
        item->setBrush(text);
        item->setFont(font());
        item->setZValue(10);
        p.marks.push_back(item);
    }
    p.subtitle->setText(picture.subtitle);
    QFont subtitleFont = font();
    // The subtitle is 10% larger than the window font, in points or in pixels, whichever the font
    // uses.
    if (subtitleFont.pointSizeF() > 0)
        subtitleFont.setPointSizeF(subtitleFont.pointSizeF() * 1.1);
    else
        subtitleFont.setPixelSize(std::max(2, int(std::lround(subtitleFont.pixelSize() * 1.1))));
    p.subtitle->setFont(subtitleFont);
    m_class4->setVisible(picture.class4Warning);
    m_callout->setVisible(picture.calloutShown);
    placeOverlays();
}

QRectF ChartView::plotArea() const {
    // Converts the plot rectangle from chart coordinates through the scene into view pixels, the
    // space of the overlay labels and of pointer positions.
    return mapFromScene(m_parts->chart->mapToScene(m_parts->chart->plotArea())).boundingRect();
}

QPointF ChartView::valueAt(const QPointF& viewPos) const {
    // Converts a view pixel to chart values on line1's axes; positionOf below is its inverse.
    const QPointF inChart = m_parts->chart->mapFromScene(mapToScene(viewPos.toPoint()));
    return m_parts->chart->mapToValue(inChart, m_parts->line1);
}

QPointF ChartView::positionOf(const QPointF& value) const {
    const QPointF inChart = m_parts->chart->mapToPosition(value, m_parts->line1);
    return mapFromScene(m_parts->chart->mapToScene(inChart));
}

void ChartView::placeBottomLabels() {
    Parts& p = *m_parts;
    const std::vector<ChartAxisLabel>& labels = m_picture.bottomLabels;
    const double range = p.bottom->max() - p.bottom->min();
    const double width = p.chart->plotArea().width();
    std::vector<std::size_t> shown;
    if (range > 0 && width > 0) {
        const QFontMetricsF metrics(p.bottom->labelsFont());
        std::vector<double> centres, widths;
        for (const ChartAxisLabel& label : labels) {
            // Centres are measured in pixels from the plot's left edge. The required gap between
            // labels is one average character width.
            centres.push_back((label.value - p.bottom->min()) / range * width);
            widths.push_back(metrics.horizontalAdvance(label.text));
        }
        shown = ReadableLabels(centres, widths, metrics.averageCharWidth());
    } else {
        for (std::size_t i = 0; i < labels.size(); ++i)
            shown.push_back(i);
    }
    // Rebuilding only when the kept set changes avoids redoing the axis on each placement; draw
    // forces one rebuild by setting an index no label can have.
    if (shown == m_bottomLabelsShown) return;
    m_bottomLabelsShown = shown;
    for (const QString& label : p.bottom->categoriesLabels())
        p.bottom->remove(label);
    // The category axis needs distinct texts.
    QStringList used;
    for (const std::size_t i : shown) {
        QString text = labels[i].text;
        // A duplicate text gets one more U+200B per earlier copy until it is unique, so both
        // labels stay on the axis.
        while (used.contains(text))
            text += QChar(0x200B);
        used << text;
        p.bottom->append(text, labels[i].value);
    }
}

void ChartView::placeOverlays() {
    Parts& p = *m_parts;
    placeBottomLabels();
    const QRectF plot = p.chart->plotArea();
    // Value marks: centred above their point (or below it); a mark that would cover one already placed is
    // left out, so that the values stay readable where the points crowd.
    std::vector<QRectF> placed;
    for (std::size_t i = 0; i < p.marks.size() && i < m_picture.marks.size(); ++i) {
        const ChartMark& mark = m_picture.marks[i];
        const QPointF at = p.chart->mapToPosition(QPointF(mark.x, mark.y), p.line1);
        const QRectF box = p.marks[i]->boundingRect();
        // The mark's box sits 8 pixels above its point, or 8 pixels below it.
        const double y = mark.below ? at.y() + 8 : at.y() - 8 - box.height();
        // Centred on the point, but clear of the left axis' labels.
        p.marks[i]->setPos(std::max(at.x() - box.width() / 2, plot.left() + 3), y);
        const QRectF shown = p.marks[i]->mapRectToParent(box);
        const bool free = std::none_of(placed.begin(), placed.end(),
                                       [&shown](const QRectF& other) { return other.intersects(shown); });
        // A mark whose point lies more than 40 pixels outside the plot is hidden too. Earlier
        // marks win, and a hidden mark never blocks a later one.
        const bool visible = free && plot.adjusted(-40, -40, 40, 40).contains(at);
        p.marks[i]->setVisible(visible);
        if (visible) placed.push_back(shown);
    }
    // Subtitle in its rounded box: bottom left of the plot on "M V,Rd", top right elsewhere.
    const QRectF textBox = p.subtitle->boundingRect();
    // The box is 10% wider and 40% taller than the text, which is centred inside it.
    const double w = textBox.width() * 1.1, h = textBox.height() * 1.4;
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, w, h), 8, 8);
    p.subtitleBox->setPath(path);
    p.subtitle->setPos((w - textBox.width()) / 2, (h - textBox.height()) / 2);
    // A subtitle that is empty or only blanks hides the whole box.
    p.subtitleBox->setVisible(!m_picture.subtitle.trimmed().isEmpty());
    if (m_picture.tab == ChartTab::MVRd)
        p.subtitleBox->setPos(plot.left() + 10, plot.bottom() - 2 * h);
    else
        p.subtitleBox->setPos(std::max(plot.left(), p.chart->size().width() - 40 - w), plot.top() + 4);

    const QRectF view = plotArea();
    m_class4->adjustSize();
    m_class4->move(int(view.center().x() - m_class4->width() / 2.0),
                   int(view.center().y() - m_class4->height() / 2.0));
    m_callout->adjustSize();
    if (m_picture.calloutShown) {
        // Its arrow above the curve at the class 3 limit.
        const std::optional<double> y = InterpolateCurve(m_picture.series1, m_picture.calloutX);
        const QPointF at = positionOf(QPointF(m_picture.calloutX, y.value_or(0)));
        // Clear of the value mark that stands above a point there.
        const double top = y ? at.y() - m_callout->height() - 10 - fontMetrics().height() : view.top() + 30;
        m_callout->move(
            int(std::clamp(at.x() - m_callout->width() / 2.0, 0.0, double(width() - m_callout->width()))),
            int(std::max(view.top(), top)));
    }
}

QPointF ChartView::subtitlePosition() const {
    // The top-left corner of the subtitle box in view pixels.
    return mapFromScene(m_parts->subtitleBox->scenePos());
}

void ChartView::showCrossHair(double viewX, std::optional<double> valueY, double class3X, double class2X) {
    Parts& p = *m_parts;
    const QRectF plot = p.chart->plotArea();
    // viewX is in view pixels and is mapped into chart coordinates. valueY and the class-limit x
    // values are chart values.
    const double x = p.chart->mapFromScene(mapToScene(QPoint(int(viewX), 0))).x();
    p.vertical->setLine(x, plot.top(), x, plot.bottom());
    p.vertical->show();
    if (valueY) {
        // Only the y of this mapping is used; x = 0 is a placeholder value.
        const double y = p.chart->mapToPosition(QPointF(0, *valueY), p.line1).y();
        p.horizontal->setLine(plot.left(), y, plot.right(), y);
        p.horizontal->show();
    } else {
        p.horizontal->hide();
    }
    const auto classLine = [&](QGraphicsLineItem* item, double value) {
        // A NaN limit hides its line, which is how a tab without that class limit drops it.
        if (std::isnan(value)) {
            item->hide();
            return;
        }
        const double at = p.chart->mapToPosition(QPointF(value, 0), p.line1).x();
        item->setLine(at, plot.top(), at, plot.bottom());
        item->show();
    };
    classLine(p.class3, class3X);
    classLine(p.class2, class2X);
}

void ChartView::hideCrossHair() {
    for (QGraphicsLineItem* item : {m_parts->vertical, m_parts->horizontal, m_parts->class3, m_parts->class2})
        item->hide();
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
    QChartView::mouseMoveEvent(event);
    // The position is in view pixels, as valueAt expects.
    emit pointerMoved(event->position().toPoint());
}

void ChartView::leaveEvent(QEvent* event) {
    QChartView::leaveEvent(event);
    hideCrossHair();
    emit pointerLeft();
}

void ChartView::contextMenuEvent(QContextMenuEvent* event) {
    // Accepted here so that the event does not travel to the parent; the menu itself is shown by
    // the signal's receiver.
    emit menuRequested(event->globalPos());
    event->accept();
}

void ChartView::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    // A new widget size moves the widget-pixel labels and can change which bottom labels fit.
    placeOverlays();
}

} // namespace tarnello::ui
