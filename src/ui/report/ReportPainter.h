#pragma once
// The one routine that lays the report out on a page: page frame, title, section box and sketch, actions,
// losses, the turned properties grid and the printed blocks with their page breaks. It draws on any paint
// device through a QPainter (a printer, a PDF printer, an image), measuring text on that device, so that
// every output has the same geometry in the device's own pixels.

#include "report/ReportModel.h"

#include <QImage>
#include <QSize>

#include <functional>
#include <stdexcept>

class QPainter;

namespace tarnello::ui {

// A failure while the report is drawn (a missing sketch file); the pages drawn so far stay drawn.
class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ReportPages {
    QPainter* painter = nullptr;
    QSize pageSize;                // in device pixels
    std::function<bool()> newPage; // starts the next page of the device; false when it cannot
    int pagesDrawn = 0;            // written by DrawReport
};

// Draws `model` onto the pages. Throws ReportError when the sketch file cannot be loaded (after the
// page frame, the title and the section box are drawn).
void DrawReport(const ReportModel& model, ReportPages& pages);

} // namespace tarnello::ui
