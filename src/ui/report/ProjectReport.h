#pragma once
// The report of a project file written to PDF without a window ("tarnello --export-pdf OUT.pdf FILE"):
// the program's data and the file's design are read as `tarnello-cli verify --project FILE` reads them,
// evaluated as the window evaluates them, and drawn by the window's report routine.

#include <QString>

namespace tarnello::ui {

struct ProjectReportRequest {
    QString projectPath;
    QString pdfPath;
    QString languageCode = QStringLiteral("EN");
    bool printFormulas = true;
};

// 0 when the PDF is written; 2 for a bad request (also an unknown language), a project file that
// `tarnello-cli verify --project` refuses (with its message) or a target that may not be replaced (an
// input of the run, a write-protected file); 3 for program data that cannot be read or a PDF that cannot
// be written (the old file is then left as it was). `message` holds one line saying why, and the notices of
// the file (a section or grade the database does not hold) when it is written all the same.
int ExportProjectReport(const ProjectReportRequest& request, QString& message);

} // namespace tarnello::ui
