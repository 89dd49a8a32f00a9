#include "charts/ChartExport.h"

#include "frame/SafeSave.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QTextStream>
#include <QWidget>

namespace tarnello::ui {

namespace {

// The widget drawn into `painter` scaled to fill `target` with its aspect ratio kept.
void renderInto(QWidget& chart, QPainter& painter, const QRectF& target) {
    const QSize size = chart.size();
    if (size.isEmpty()) return;
    const double scale = std::min(target.width() / size.width(), target.height() / size.height());
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    chart.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.restore();
}

QImage chartImage(QWidget& chart) {
    const double ratio = 2.0; // sharp enough for a report page
    QImage image(chart.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(chart.palette().color(QPalette::Base));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    chart.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

QString csvText(const QString& text) {
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The picture in the format of `suffix`, written to `path` by Qt's own writers.
bool drawChartPicture(QWidget& chart, const QString& path, const QString& suffix) {
    if (suffix == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(chart.size());
        svg.setViewBox(QRect(QPoint(), chart.size()));
        svg.setTitle(QStringLiteral("Chart"));
        QPainter painter;
        if (!painter.begin(&svg)) return false;
        renderInto(chart, painter, QRectF(QPointF(), chart.size()));
        return painter.end() && QFileInfo(path).size() > 0;
    }
    if (suffix == QLatin1String("pdf")) {
        QPdfWriter pdf(path);
        pdf.setResolution(300);
        pdf.setPageOrientation(chart.width() > chart.height() ? QPageLayout::Landscape
                                                              : QPageLayout::Portrait);
        pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        QPainter painter;
        if (!painter.begin(&pdf)) return false;
        renderInto(chart, painter, QRectF(QPointF(), QSizeF(pdf.width(), pdf.height())));
        return painter.end() && QFileInfo(path).size() > 0;
    }
    const QImage image = chartImage(chart);
    if (suffix == QLatin1String("bmp")) return image.convertToFormat(QImage::Format_RGB32).save(path, "BMP");
    return image.save(path, "PNG");
}

} // namespace

bool WriteChartPicture(QWidget& chart, const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return SaveThrough(
        path, [&](const QString& temporary) { return drawChartPicture(chart, temporary, suffix); }, nullptr);
}

bool WriteChartTable(const ChartTable& table, const QString& path) {
    QByteArray bytes;
    QTextStream out(&bytes, QIODevice::WriteOnly);
    out.setEncoding(QStringConverter::Utf8);
    out << csvText(table.section) << ',' << csvText(table.grade) << ',' << csvText(table.quantity) << '\n';
    out << csvText(table.xTitle);
    for (const QString& title : table.valueTitles)
        out << ',' << csvText(title);
    out << '\n';
    for (const ChartTable::Line& line : table.lines) {
        out << QString::number(line.x, 'g', 10);
        for (const std::optional<double>& value : line.values) {
            out << ',';
            if (value) out << QString::number(*value, 'g', 10);
        }
        out << '\n';
    }
    out.flush();
    return SaveBytes(path, bytes, nullptr);
}

void PrintChart(QWidget& chart, QPrinter& printer) {
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setResolution(300);
    QPainter painter;
    if (!painter.begin(&printer)) return;
    const double w = printer.pageRect(QPrinter::DevicePixel).width();
    const double a = w / 12;
    const double height = chart.width() > 0 ? double(chart.height()) / chart.width() * (w - 2 * a) : 0;
    renderInto(chart, painter, QRectF(a, a, w - 2 * a, height));
    painter.end();
}

void CopyChartPicture(QWidget& chart) {
    QApplication::clipboard()->setImage(chartImage(chart));
}

QString WithSuffixOfFilter(const QString& path, const QString& filter) {
    if (!QFileInfo(path).suffix().isEmpty()) return path;
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
    return match.hasMatch() ? path + QLatin1Char('.') + match.captured(1) : path;
}

} // namespace tarnello::ui
