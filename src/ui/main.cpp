// The desktop program: the start style, the disclaimer, and the user-interface loop; or, with
// --export-pdf, the report of a project file written without a window.

#include "ProgramUsage.h"
#include "base/TextEncoding.h"
#include "frame/AppController.h"
#include "report/ProjectReport.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Without a window, Qt's own messages ("QPainter::begin(): Returned false") would reach the user raw; the
// export says in one line of its own what failed and why.
void KeepQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "tarnello: %s\n", tarnello::EscapedForMessage(text.toStdString()).c_str());
        std::abort();
    }
}

// "tarnello --export-pdf OUT.pdf FILE.tarnello [--lang XX]": no window and no display needed.
int ExportPdf(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(KeepQtMessages);
    // A file size limit is a write that fails with its reason, not the end of the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    tarnello::ui::ProjectReportRequest request;
    if (arguments.size() == 4 || (arguments.size() == 6 && arguments.at(4) == QLatin1String("--lang"))) {
        request.pdfPath = arguments.at(2);
        request.projectPath = arguments.at(3);
        if (arguments.size() == 6) request.languageCode = arguments.at(5).toUpper();
    }
    QString message;
    const int status = tarnello::ui::ExportProjectReport(request, message);
    for (const QString& line : message.trimmed().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        std::fprintf(stderr, "%s\n", tarnello::EscapedForMessage(line.toStdString()).c_str());
    return status;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], "--export-pdf") == 0) return ExportPdf(argc, argv);
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "--version") == 0)) {
        const bool help = std::strcmp(argv[1], "--help") == 0;
        std::fputs(
            (help ? tarnello::ui::ProgramUsageText() : tarnello::ui::ProgramVersionLine() + '\n').c_str(),
            stdout);
        return 0;
    }
    QApplication application(argc, argv);
    tarnello::ui::AppController controller(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    controller.loadStartStyle(QDir::currentPath());
    // "tarnello FILE.tarnello": the project opens once the disclaimer is accepted.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) controller.setStartProject(arguments.at(1));
    controller.startDisclaimer();
    if (controller.ended()) return controller.exitCode();
    const int code = application.exec();
    return controller.ended() ? controller.exitCode() : code;
}
