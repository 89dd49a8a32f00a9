/*
 * Gives the screenshot tools a common start. ShotProgram copies the program folder into its own
 * temporary folder without INI files. It writes one settings file from ShotSettings, builds the
 * AppController on that copy and passes the disclaimer, keeping the main window only when the
 * disclaimer is accepted. m_folder is declared before m_controller, so the controller is destroyed
 * before the copied folder is removed. ShotLanguage reads the language from the environment, and
 * Settle keeps the event loop running for a fixed time.
 */
#include "ShotWindow.h"

#include "frame/StyleManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

namespace tarnello::ui::shots {

namespace {

// Copies recursively and ignores failed copies. The suffix test is case-sensitive, so only files
// ending exactly in ".INI" are left out, and a "settings.ini" would still be copied.
void CopyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QFileInfo& e : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (e.isDir())
            CopyFolder(e.filePath(), to + "/" + e.fileName());
        else if (e.suffix() != "INI") // the run's own settings are written below
            QFile::copy(e.filePath(), to + "/" + e.fileName());
    }
}

} // namespace

// A variable that is set but empty counts as set, so it yields an empty language, not EN.
QString ShotLanguage() {
    return qEnvironmentVariableIsSet("TARNELLO_SHOTS_LANGUAGE")
               ? qEnvironmentVariable("TARNELLO_SHOTS_LANGUAGE")
               : QStringLiteral("EN");
}

// Each processEvents call may block up to 50 ms, so the pause lasts at least `milliseconds` and
// can run up to about 50 ms longer.
void Settle(int milliseconds) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

ShotProgram::ShotProgram(const QString& programFolder, const ShotSettings& settings) {
    CopyFolder(programFolder, m_folder.path());
    // The file is named after the running executable without its last suffix: tarnello_wall_shots
    // gives tarnello_wall_shots.INI in the copied folder.
    QFile file(m_folder.path() + "/" + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
               ".INI");
    // If the settings file cannot be written, no controller is made and m_window stays null, so
    // started() reports false.
    if (!file.open(QIODevice::WriteOnly)) return;
    // The multi-argument arg() fills placeholders by number, not by position in the text, so
    // language, passed fifth, lands in Idioma=%5.
    file.write(
        QStringLiteral("[Idioma]\r\nIdioma=%5\r\n[AideScreenSize]\r\nAideScreenSize=%1\r\n"
                       "[AideDesignEC3_5]\r\nAideDesignEC3_5=%2\r\n[gamma_M0Sel]\r\ngamma_M0Sel=1.00\r\n"
                       "[gamma_M1Sel]\r\ngamma_M1Sel=1.10\r\n[Style]\r\nStyle=%3\r\n[Units]\r\nMetric=%4\r\n"
                       "[Units_fy_Metric]\r\nMPa=1\r\n")
            .arg(settings.scale, settings.ec3 ? "1" : "0", settings.style, settings.metric ? "1" : "0",
                 settings.language)
            .toUtf8());
    file.close();
    m_controller = std::make_unique<AppController>(m_folder.path() + "/");
    m_controller->loadStartStyle(m_folder.path());
    // Runs after loadStartStyle, so for "Default" the platform look replaces whatever the start
    // style set.
    if (settings.style == "Default") m_controller->styles().applyPlatformStyle();
    m_controller->startDisclaimer();
    // When the disclaimer is refused, m_window stays null while the controller still exists.
    if (m_controller->acceptDisclaimer()) m_window = m_controller->mainWindow();
}

} // namespace tarnello::ui::shots
