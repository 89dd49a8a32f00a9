#pragma once
// The File menu's outputs of the design on screen: "Print ..." (the printer dialog, then the report),
// "Export report to PDF..." (a save dialog, then the same report as an A4 PDF), the "Print formulas" switch
// and "Copy to Clipboard" (a picture of the current tab). The report is built from the design controller's
// last evaluation; the dialogs are one replaceable object, so that a scripted user can answer them.

#include "report/ReportSource.h"

#include <QObject>
#include <QString>

#include <memory>

class QPrinter;
class QWidget;

namespace tarnello::ui {

class AppController;
class MainWindow;

class ReportDialogs {
public:
    virtual ~ReportDialogs() = default;
    // The printer dialog; true when the user confirms.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer);
    // A save dialog for a PDF file proposing `proposedPath`; empty when cancelled.
    virtual QString savePdfPath(QWidget* parent, const QString& title, const QString& proposedPath);
    // The error box of a report that could not be completed: Yes (keep the pages drawn, true) or Abort
    // (cancel the output, false), Abort preselected.
    virtual bool keepAfterFailure(QWidget* parent, const QString& title, const QString& message);
    // An information message box.
    virtual void inform(QWidget* parent, const QString& title, const QString& message);
};

class ReportPresenter : public QObject {
    Q_OBJECT
public:
    ReportPresenter(AppController& controller, MainWindow& window);
    ~ReportPresenter() override;

    void setDialogs(std::unique_ptr<ReportDialogs> dialogs) { m_dialogs = std::move(dialogs); }

    // The report source of the design on screen, with the texts of the window's fields and notes.
    ReportSource source() const;
    // "<section>_<grade>.pdf" of the design on screen.
    QString proposedPdfName() const;

    void print();                          // MenuBarPrintClick
    bool exportPdf();                      // MenuBarExportPdfClick; true when a file was written
    bool exportPdfTo(const QString& path); // the export without the save dialog
    void copyToClipboard();                // MenuBarCopyClick

private:
    void relabel();
    void printHintsToggled(bool checked);
    // Draws onto a set-up printer; asks on a failure. True when the output is to be kept.
    bool printOn(QPrinter& printer);

    AppController& m_controller;
    MainWindow& m_window;
    std::unique_ptr<ReportDialogs> m_dialogs;
};

} // namespace tarnello::ui
