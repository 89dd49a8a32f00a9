// The desktop program: the start style, the disclaimer, and the user-interface loop.

#include "frame/AppController.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[]) {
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
