/*
 * Wires the main window's File menu to the report: "Print ...", the added "Export report to
 * PDF..." action, the "Print formulas" switch and "Copy to Clipboard". Each report output first
 * gathers a ReportSource from the controller's state, the design controller's last evaluation and
 * the window's own fields and notes. It then builds a ReportModel and draws it with PrintReport on
 * a QPrinter, set up either by the printer dialog or as an A4 PDF written through SaveThrough.
 * Every box the user sees goes through the ReportDialogs object in m_dialogs, which setDialogs can
 * replace. An incomplete drawing always ends in one question: keep the pages drawn, or abort the
 * printer.
 */
#include "report/ReportPresenter.h"

#include "base/TextIds.h"
#include "frame/AppController.h"
#include "frame/DesignController.h"
#include "frame/ProjectPresenter.h"
#include "frame/SafeSave.h"
#include "report/ClipboardPicture.h"
#include "report/ReportOutput.h"
#include "windows/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include <exception>

namespace tarnello::ui {

// The dialog edits `printer` in place, so the A4 page size that print() sets beforehand is the
// dialog's starting value.
bool ReportDialogs::choosePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    return dialog.exec() == QDialog::Accepted;
}

QString ReportDialogs::savePdfPath(QWidget* parent, const QString& title, const QString& proposedPath) {
    return QFileDialog::getSaveFileName(parent, title, proposedPath, QStringLiteral("PDF (*.pdf)"));
}

// Only Yes keeps the output; any other result of the box counts as abort.
bool ReportDialogs::keepAfterFailure(QWidget* parent, const QString& title, const QString& message) {
    return QMessageBox::critical(parent, title, message, QMessageBox::Yes | QMessageBox::Abort,
                                 QMessageBox::Abort) == QMessageBox::Yes;
}

void ReportDialogs::inform(QWidget* parent, const QString& title, const QString& message) {
    QMessageBox::information(parent, title, message);
}

namespace {

// Returns empty when the window has no such line edit, so the report writes that field from the
// input value instead.
QString boxText(const MainWindow& window, const char* name) {
    auto* box = window.findChild<QLineEdit*>(QLatin1String(name));
    return box ? box->text().trimmed() : QString();
}

// A note label's text when it shows one.
QString noteText(const MainWindow& window, const char* name) {
    // A disabled label counts as showing no note, so its leftover text never reaches the report.
    auto* label = window.findChild<QLabel*>(QLatin1String(name));
    return label && label->isEnabled() ? label->text().trimmed() : QString();
}

} // namespace

// As a child of the window, the presenter is destroyed with it.
ReportPresenter::ReportPresenter(AppController& controller, MainWindow& window)
    : QObject(&window), m_controller(controller), m_window(window),
      m_dialogs(std::make_unique<ReportDialogs>()) {
    setObjectName(QStringLiteral("ReportPresenter"));
    QAction* print = window.action("MenuBarPrint");
    QAction* hints = window.action("MenuBarPrintHints");
    // "Export report to PDF..." follows "Print ..." in the File menu and in its enabled state.
    auto* exportPdf = new QAction(QStringLiteral("Export report to PDF\u2026"), &window);
    exportPdf->setObjectName(QStringLiteral("MenuBarExportPdf"));
    exportPdf->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    exportPdf->setEnabled(print && print->isEnabled());
    // Placed before the print-hints item; with no such item, insertAction appends it at the menu's
    // end.
    if (QMenu* file = window.menu("MenuBarFile")) file->insertAction(hints, exportPdf);
    if (print) {
        // Keeps the export action's enabled state in step with every later change of the print
        // action.
        connect(print, &QAction::enabledChanged, exportPdf, &QAction::setEnabled);
        connect(print, &QAction::triggered, this, &ReportPresenter::print);
    }
    // The lambda drops exportPdf's written-or-not result, which the menu has no use for.
    connect(exportPdf, &QAction::triggered, this, [this] { this->exportPdf(); });
    if (hints) connect(hints, &QAction::toggled, this, &ReportPresenter::printHintsToggled);
    if (QAction* copy = window.action("MenuBarCopy"))
        connect(copy, &QAction::triggered, this, &ReportPresenter::copyToClipboard);
    connect(&controller, &AppController::languageLoaded, this, &ReportPresenter::relabel);
}

ReportPresenter::~ReportPresenter() = default;

void ReportPresenter::relabel() {
    if (QAction* exportPdf = m_window.action("MenuBarExportPdf"))
        exportPdf->setText(m_controller.text(kTextExportReportPdf));
}

void ReportPresenter::printHintsToggled(bool checked) {
    if (QAction* hints = m_window.action("MenuBarPrintHints"))
        hints->setText(m_controller.text(checked ? kTextPrintFormulasOn : kTextPrintFormulasOff));
}

// Each call reads the controller and the window afresh, so every output shows the screen as it is
// at that moment.
ReportSource ReportPresenter::source() const {
    const FrameState& state = m_controller.state();
    const DesignController& design = m_controller.design();
    ReportSource s;
    s.database = &state.app.Database;
    s.texts = &state.app.Texts;
    s.inputs = design.inputs();
    s.evaluation = design.result();
    // Imperial unless metric units are on; metric then splits on MetricStressMPa: true gives
    // Metric, false gives MetricNmm2.
    s.units = !state.metricUnits()
                  ? UnitChoice::Imperial
                  : (state.app.Units.MetricStressMPa ? UnitChoice::Metric : UnitChoice::MetricNmm2);
    s.format = state.app.Display.Format;
    auto* sections = m_window.findChild<QListWidget*>(QStringLiteral("LB_SSP"));
    // False unless the list exists, is enabled, has at least one row and has a current row; false
    // makes the report one empty page.
    s.sectionListed =
        sections && sections->isEnabled() && sections->count() > 0 && sections->currentRow() >= 0;
    QAction* hints = m_window.action("MenuBarPrintHints");
    // With no hints action the formulas are printed.
    s.printFormulas = !hints || hints->isChecked();
    // Appending an empty path element leaves a trailing "/" (generic form), so the folder text is
    // ready for "<name>.png".
    s.printSketchFolder = QString::fromStdString((state.app.Files.SketchFolderPrint / "").generic_string());
    s.MEdText = boxText(m_window, "NB_MEd");
    s.VEdText = boxText(m_window, "NB_VEd");
    s.NEdText = boxText(m_window, "NB_NEd");
    s.BucklingLengthText = boxText(m_window, "NB_BucklingLength");
    s.WaterPressureText = boxText(m_window, "NB_WaterPressure");
    s.MAsdText = boxText(m_window, "NB_M_asd");
    s.NAsdText = boxText(m_window, "NB_N_asd");
    s.EAsdText = boxText(m_window, "NB_e_asd");
    s.PileLengthText = boxText(m_window, "NB_SSPLength");
    s.lossNote = noteText(m_window, "Lbl_Loss_Note");
    s.frontLossNote = noteText(m_window, "Lbl_Summary_Front4");
    s.backLossNote = noteText(m_window, "Lbl_Summary_Back4");
    s.pileLengthNote = noteText(m_window, "Lbl_SSPLengthNote");
    // Without a project presenter, projectFile stays empty and partialFactorSet stays unset.
    if (const ProjectPresenter* project = m_controller.project()) {
        s.projectFile = QFileInfo(project->currentFile()).fileName();
        s.partialFactorSet = project->current().partialFactorSet;
    }
    return s;
}

// Example: section "X12" and grade "S355" give "X12_S355.pdf"; a section "A/B" gives
// "A-B_S355.pdf"; with no grade text and a negative grade index the name is "X12_.pdf".
QString ReportPresenter::proposedPdfName() const {
    const ReportSource s = source();
    const QString section = ReportSectionName(s.evaluation.record.CurrentSectionName);
    QString grade = s.gradeText;
    if (grade.isEmpty() && s.evaluation.grade >= 0)
        grade = QString::fromStdString(s.database->GradeNames[std::size_t(s.evaluation.grade)]).trimmed();
    QString name = section + QLatin1Char('_') + grade;
    // Characters that no file system takes in a name.
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : name)
        if (refused.contains(c)) c = QLatin1Char('-');
    // trimmed() removes white space only at the ends, so inner blanks stay in the file name.
    return name.trimmed() + QStringLiteral(".pdf");
}

// An exception from building the model or from drawing (such as a ReportError for a missing
// sketch) is caught here, and its text becomes the failure shown in the question.
bool ReportPresenter::printOn(QPrinter& printer) {
    ReportModel model;
    ReportRun run;
    try {
        model = BuildReportModel(source());
        run = PrintReport(model, printer);
    } catch (const std::exception& failure) {
        run.failure = QString::fromUtf8(failure.what());
    }
    if (run.completed) return true;
    const QString message = m_controller.text(kTextReportNotCompleted) + QLatin1Char('\n') +
                            m_controller.text(kTextReportErrorChoice) + QStringLiteral("\n\n") + run.failure;
    const bool keep = m_dialogs->keepAfterFailure(&m_window, m_window.windowTitle(), message);
    // On Abort the printer job is discarded; the false result is also what the PDF export's save
    // callback returns.
    if (!keep) printer.abort();
    return keep;
}

void ReportPresenter::print() {
    QAction* print = m_window.action("MenuBarPrint");
    // Direct calls, as well as menu clicks, do nothing while the print action is disabled.
    if (print && !print->isEnabled()) return;
    // HighResolution makes the device pixels the printer's own, which is what the painter measures
    // text in.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    if (!m_dialogs->choosePrinter(&m_window, printer)) return;
    printOn(printer);
}

bool ReportPresenter::exportPdf() {
    QAction* exportAction = m_window.action("MenuBarExportPdf");
    if (exportAction && !exportAction->isEnabled()) return false;
    // The Documents folder is proposed, or the home folder when the platform gives none.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    const QString path = m_dialogs->savePdfPath(&m_window, m_controller.text(kTextExportReportPdf),
                                                QDir(folder).filePath(proposedPdfName()));
    if (path.isEmpty()) return false;
    // The suffix test ignores case: "Report.PDF" is kept as typed, while "Report" becomes
    // "Report.pdf".
    return exportPdfTo(
        path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".pdf"));
}

bool ReportPresenter::exportPdfTo(const QString& path) {
    // The existing file is replaced only by a complete report.
    QString error;
    // SaveThrough hands the lambda a temporary path; the lambda's result says whether that output
    // is to be kept.
    const bool saved = SaveThrough(
        path,
        [&](const QString& temporary) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(temporary);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(QPageLayout::Portrait);
            // A full page puts the drawing coordinates at the paper's edge instead of inside the
            // printer's margins.
            printer.setFullPage(true);
            return printOn(printer);
        },
        &error);
    // Only a failure that comes with an error text gets a box here; an empty text shows nothing
    // further.
    if (!saved && !error.isEmpty())
        m_dialogs->inform(&m_window, m_window.windowTitle(),
                          m_controller.text(kTextFileNotWritten) + QLatin1Char('\n') + error);
    return saved;
}

void ReportPresenter::copyToClipboard() {
    QAction* copy = m_window.action("MenuBarCopy");
    // Like print(), this does nothing while the copy action is disabled.
    if (copy && !copy->isEnabled()) return;
    const QString title = m_window.windowTitle();
    try {
        // The callback turns the path it is handed into one message naming the missing or changed
        // file.
        const QImage picture = TakeTabPicture(m_controller, m_window, [&](const QString& path) {
            m_dialogs->inform(&m_window, title,
                              m_controller.text(kTextFileMissingOrChanged) + QStringLiteral(" \n") +
                                  m_controller.text(kTextRestoreOrReinstallFile) + QLatin1Char(' ') + path);
        });
        // A null picture is thrown so that it reaches the user through the same catch as every
        // other failure.
        if (picture.isNull()) throw std::runtime_error("The picture of the tab could not be taken.");
        QClipboard* clipboard = QApplication::clipboard();
        // Clearing first drops the clipboard's previous contents in every format before the image
        // is set.
        clipboard->clear();
        clipboard->setImage(picture);
    } catch (const std::exception& failure) {
        m_dialogs->inform(&m_window, title, QString::fromUtf8(failure.what()));
    }
}

} // namespace tarnello::ui
