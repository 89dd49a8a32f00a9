// The desktop program: the start style, the disclaimer, and the user-interface loop; or, with
// --export-pdf, the report of a project file written without a window.

#include "ProgramUsage.h"
#include "frame/AppController.h"
#include "report/ProjectReport.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>

namespace {

// "tarnello --export-pdf OUT.pdf FILE.tarnello [--lang XX]": no window and no display needed.
int ExportPdf(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
    if (!message.isEmpty()) std::fprintf(stderr, "%s\n", message.trimmed().toLocal8Bit().constData());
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
