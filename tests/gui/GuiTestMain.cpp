// Window tests run offscreen with a fixed locale unless the caller chose a platform.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char* argv[]) {
    // The offscreen platform gets a screen of 1920 x 1080 pixels at 96 dpi, so that the scale fitted to the
    // screen is the same on every machine.
    QTemporaryDir scratch;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || QByteArray(platform) == "offscreen") {
        const QString config = scratch.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly))
            file.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1920, "height": 1080,
                           "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        file.close();
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit().constData(), 1);
    }
    // The settings of the user's configuration folder stay out of the tests.
    setenv("XDG_CONFIG_HOME", scratch.filePath(QStringLiteral("config")).toLocal8Bit().constData(), 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
