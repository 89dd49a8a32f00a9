#pragma once
// What leaves the chart: a picture file (PNG, SVG, PDF or BMP by the file's suffix), a table of the plotted
// points as comma-separated values, a printed page and a clipboard picture.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QPrinter;
class QWidget;

namespace tarnello::ui {

// The chart widget with its overlays (class-4 warning, callout), drawn into the file. The format follows
// the suffix; an unknown suffix is written as PNG. False when the file cannot be written.
bool WriteChartPicture(QWidget& chart, const QString& path);

// The plotted points in the display units.
struct ChartTable {
    QString section, grade, quantity;
    QString xTitle;
    QStringList valueTitles;
    struct Line {
        double x = 0;
        std::vector<std::optional<double>> values; // one per value title; empty: no point there
    };
    std::vector<Line> lines;
};
// First line: section, grade and quantity; second line: the column titles; then one line per point with
// '.' as the decimal separator. Texts are quoted. False when the file cannot be written.
bool WriteChartTable(const ChartTable& table, const QString& path);

// The chart on a portrait page at 300 dpi: across the page width within margins of a twelfth of it.
void PrintChart(QWidget& chart, QPrinter& printer);

// The chart as a picture on the clipboard.
void CopyChartPicture(QWidget& chart);

// `path` with the suffix of the chosen filter ("PNG picture (*.png)") when it has none.
QString WithSuffixOfFilter(const QString& path, const QString& filter);

} // namespace tarnello::ui
