/*
 * Puts a built report on three kinds of output: a printer, a PDF file written through SaveThrough,
 * and a list of A4 images in memory. Each path fills a ReportPages with a painter, a page size and
 * a callback that starts the next device page, then hands it to DrawReport. PrintReport turns
 * exceptions and a failing painter end into a ReportRun. WriteReportPdf builds the model first,
 * then prints into a temporary file that SaveThrough puts in place of the target only when the run
 * completed. RenderReportImages starts with one blank page and appends a fresh image for every
 * further page.
 */
#include "report/ReportOutput.h"

#include "frame/SafeSave.h"
#include "report/ReportPainter.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <exception>

namespace tarnello::ui {

ReportRun PrintReport(const ReportModel& model, QPrinter& printer) {
    ReportRun run;
    printer.setDocName(model.jobTitle);
    QPainter painter;
    // When begin fails nothing is drawn, and the run reports zero pages and not completed.
    if (!painter.begin(&printer)) {
        run.failure = QStringLiteral("The printer could not be started.");
        return run;
    }
    ReportPages pages;
    pages.painter = &painter;
    pages.pageSize = QSize(printer.width(), printer.height());
    // The callback passes on printer.newPage()'s result; the layout throws a ReportError when it
    // is false.
    pages.newPage = [&printer] { return printer.newPage(); };
    try {
        DrawReport(model, pages);
        run.completed = true;
    } catch (const std::exception& failure) {
        run.failure = QString::fromUtf8(failure.what());
    }
    // Recorded after a failure too, so the count tells how far the drawing got.
    run.pages = pages.pagesDrawn;
    // The end writes the document (for a PDF, the file): a failure there is a failed report too.
    if (!painter.end() && run.completed) {
        run.completed = false;
        run.failure = QStringLiteral("The printer could not finish the document.");
    }
    return run;
}

namespace {

// Full page with zero margins puts the painter's coordinates over the whole sheet, and the layout
// derives its own margins from the page size.
void configurePdf(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setFullPage(true);
}

} // namespace

bool WriteReportPdf(const ReportSource& source, const QString& path, QString* error,
                    const std::vector<std::filesystem::path>& inputs, bool* refused) {
    auto fail = [&](const QString& message) {
        if (error) *error = message;
        return false;
    };
    ReportModel model;
    try {
        // A model that cannot be built returns before the target path is touched.
        model = BuildReportModel(source);
    } catch (const std::exception& failure) {
        return fail(QString::fromUtf8(failure.what()));
    }
    // Drawn into a temporary file that replaces the target only when the report is complete.
    ReportRun run;
    QString saveError;
    const bool saved = SaveThrough(
        path,
        [&](const QString& temporary) {
            QPrinter printer(QPrinter::HighResolution);
            configurePdf(printer, temporary);
            run = PrintReport(model, printer);
            // The result tells SaveThrough whether to keep the temporary file; `run` is kept
            // outside so its failure can join the message below.
            return run.completed;
        },
        &saveError, inputs, refused);
    if (!saved)
        return fail(run.completed || run.failure.isEmpty()
                        ? saveError
                        : saveError + QStringLiteral(" (") + run.failure + ')');
    if (error) error->clear();
    return true;
}

std::vector<QImage> RenderReportImages(const ReportModel& model, int dotsPerInch, QString* failure) {
    // A4 is about 8.27 by 11.69 inches, so at 100 dots per inch the pages are 827 by 1169 pixels.
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Inch);
    const QSize size(qRound(a4.width() * dotsPerInch), qRound(a4.height() * dotsPerInch));
    // QImage keeps its resolution per metre: 300 dots per inch gives about 11811.
    const int dotsPerMetre = qRound(dotsPerInch / 0.0254);
    std::vector<QImage> images;
    auto blank = [&] {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        image.fill(Qt::white);
        return image;
    };
    // Page 1 exists before drawing, because the layout frames page 1 without calling newPage.
    images.push_back(blank());
    QPainter painter(&images.back());
    ReportPages pages;
    pages.painter = &painter;
    pages.pageSize = size;
    pages.newPage = [&] {
        // The painter lets go of the current image before push_back may move the stored images.
        painter.end();
        images.push_back(blank());
        return painter.begin(&images.back());
    };
    try {
        DrawReport(model, pages);
    } catch (const std::exception& error) {
        // The pages drawn up to the failure are still returned.
        if (failure) *failure = QString::fromUtf8(error.what());
    }
    // The painter is inactive here when begin failed on a new page.
    if (painter.isActive()) painter.end();
    return images;
}

} // namespace tarnello::ui
