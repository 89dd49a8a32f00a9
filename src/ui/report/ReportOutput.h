#pragma once
// The report on its outputs: a printer chosen in the printer dialog, a PDF file at A4 (fonts embedded,
// text selectable), or page images. All of them draw through DrawReport, the one layout of the report.
//
// WriteReportPdf needs no window: a QGuiApplication (also with the offscreen platform) is enough.

#include "report/ReportModel.h"
#include "report/ReportSource.h"

#include <QImage>
#include <QString>

#include <filesystem>
#include <vector>

class QPrinter;

namespace tarnello::ui {

// What became of a report drawn on a printer.
struct ReportRun {
    bool completed = false; // every page drawn
    int pages = 0;
    QString failure; // what stopped the drawing (empty when completed)
};

// Draws the report on `printer`, which is set up (page size, output file) by the caller, and ends the
// job unless the drawing failed: then the caller decides between keeping the pages drawn (end the job)
// and cancelling it. The painter is ended in every case.
ReportRun PrintReport(const ReportModel& model, QPrinter& printer);

// Writes the PDF report of a design to `path` (A4, portrait, high resolution). False with a message in
// `error` when the design cannot be reported (no database or texts, a missing sketch) or the file cannot
// be written; the old file at `path` is then left as it was (frame/SafeSave). `inputs` are files the
// PDF may not replace; `refused` is set when the target was refused before anything was written.
bool WriteReportPdf(const ReportSource& source, const QString& path, QString* error = nullptr,
                    const std::vector<std::filesystem::path>& inputs = {}, bool* refused = nullptr);

// The pages of the report as images of A4 at `dotsPerInch` (for looking at them and for tests).
std::vector<QImage> RenderReportImages(const ReportModel& model, int dotsPerInch, QString* failure = nullptr);

} // namespace tarnello::ui
