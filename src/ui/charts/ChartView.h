#pragma once
// The chart widget TeeCh_Wx: draws one property chart as the presenter describes it (two line series, the
// point markers, the value marks, the bottom axis with its own labels, titles and the subtitle box), the
// class-4 warning and the "Class 4" callout over it, and the cross-hair of the pointer read-out. It keeps
// no engineering state: every drawing is a complete picture of a ChartPicture.

#include "charts/ChartReadOut.h"

#include <QChartView>
#include <QColor>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QGraphicsLineItem;
class QGraphicsPathItem;
class QGraphicsSimpleTextItem;
class QLabel;

namespace tarnello::ui {

struct ChartMark {
    double x = 0, y = 0;
    QString text;
    bool below = false; // under its point (the elastic modulus when both moduli are drawn)
};

struct ChartAxisLabel {
    double value = 0;
    QString text;
};

struct ChartPicture {
    ChartTab tab = ChartTab::Wx;
    std::vector<ChartPoint> series1, series2; // plotted points, display units, ascending x
    QColor colour1;
    bool pointMarkers = true;
    std::vector<ChartMark> marks;
    QString title, leftTitle, bottomTitle, subtitle;
    QString name1, name2; // the legend's entries of the two series; empty: not in the legend
    double bottomMaximum = 1;
    std::vector<ChartAxisLabel> bottomLabels;
    bool bottomGrid = true;
    double leftMaximum = 0; // 0: from the values
    bool class4Warning = false;
    bool calloutShown = false;
    double calloutX = 0; // bottom-axis value the callout points at
};

class ChartView : public QChartView {
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent = nullptr);
    ~ChartView() override;

    // Draws `picture`; the previous drawing and any cross-hair are gone.
    void draw(const ChartPicture& picture);
    const ChartPicture& picture() const { return m_picture; }

    // The plot area in view pixels.
    QRectF plotArea() const;
    // Axis value <-> view position.
    QPointF valueAt(const QPointF& viewPos) const;
    QPointF positionOf(const QPointF& value) const;

    // The cross-hair: a vertical line at view x, a horizontal one at value y when given; the class-change
    // lines at bottom-axis values (NaN: none).
    void showCrossHair(double viewX, std::optional<double> valueY, double class3X, double class2X);
    void hideCrossHair();

    QLabel* class4Label() const { return m_class4; }
    QLabel* callout() const { return m_callout; }
    // The subtitle box's top-left corner in view pixels (for the tests and the print layout).
    QPointF subtitlePosition() const;

signals:
    void pointerMoved(QPoint position);
    void pointerLeft();
    void menuRequested(QPoint globalPosition);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyColours();
    void placeOverlays();
    // Shows the bottom labels of the picture that read side by side at the plot's present width.
    void placeBottomLabels();

    ChartPicture m_picture;
    std::vector<std::size_t> m_bottomLabelsShown; // indices into m_picture.bottomLabels
    class Parts;
    std::unique_ptr<Parts> m_parts;
    QLabel* m_class4;
    QLabel* m_callout;
};

} // namespace tarnello::ui
