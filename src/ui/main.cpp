// The desktop program: the start style, the disclaimer, and the user-interface loop.

#include "frame/AppController.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    tarnello::ui::AppController controller(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    controller.loadStartStyle(QDir::currentPath());
    controller.startDisclaimer();
    if (controller.ended()) return controller.exitCode();
    const int code = application.exec();
    return controller.ended() ? controller.exitCode() : code;
}
