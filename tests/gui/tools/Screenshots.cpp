// Screenshots of the windows for looking at them as a person does. Run under a display (Xvfb):
//   tarnello_screenshots OUTPUT_FOLDER
// It builds a temporary program folder from the build's program folder and grabs the disclaimer and the
// main window's tabs at scale 1.0 and at the largest scale, in several languages and styles.

#include "frame/AppController.h"
#include "frame/ScalePresenter.h"
#include "frame/StyleManager.h"
#include "frame/StylePresenter.h"
#include "frame/UserDialogs.h"
#include "pages/InputPage.h"
#include "widgets/Expander.h"
#include "windows/AboutBox.h"
#include "windows/DisclaimerWindow.h"
#include "windows/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace tarnello::ui;

namespace {

// Drains the event queue twenty times with no waiting, so queued layout and paint events run
// before a grab. Unlike the timed Settle of ShotWindow.cpp, it does not wait for anything that
// arrives later.
void settle() {
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

// Returns false only when the source folder is missing. Failed nested copies and failed file
// copies are ignored. The destination is a fresh temporary folder each run, so no copy has to
// replace an existing file.
bool copyFolder(const QString& from, const QString& to) {
    QDir source(from);
    if (!source.exists()) return false;
    QDir().mkpath(to);
    for (const QFileInfo& entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.isDir())
            copyFolder(entry.filePath(), to + QLatin1Char('/') + entry.fileName());
        else
            QFile::copy(entry.filePath(), to + QLatin1Char('/') + entry.fileName());
    }
    return true;
}

// Settles first so the widget is painted in its final state. The saved path is printed to stdout
// so a caller can collect the pictures.
void grab(QWidget* widget, const QString& file) {
    settle();
    widget->grab().save(file);
    std::printf("%s\n", qPrintable(file));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Without arguments, pictures go to "screenshots" under the working folder and the program
    // folder comes from the build.
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(output);
    const QString source = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(TARNELLO_PROGRAM_DIR);
    // A subset through the environment, e.g. TARNELLO_SHOTS_STYLES=Blend,Dark TARNELLO_SHOTS_LANGUAGES=RU
    // TARNELLO_SHOTS_SCALES=max.
    const auto chosen = [](const char* variable, const QStringList& all) {
        // A comma-separated value replaces the full list, and an unset or empty variable keeps all
        // entries: TARNELLO_SHOTS_SCALES=max gives only the largest scale.
        const QString value = qEnvironmentVariable(variable);
        return value.isEmpty() ? all : value.split(QLatin1Char(','));
    };
    const QStringList languages = chosen("TARNELLO_SHOTS_LANGUAGES", {"EN", "DE", "RU"});
    const QStringList styles = chosen("TARNELLO_SHOTS_STYLES", {"Default", "Blend", "Transparent", "Dark"});
    const QStringList scales = chosen("TARNELLO_SHOTS_SCALES", {"1.0", "max"});
    // Style is the outer loop, then language, then scale, matching the style-language-scale order
    // of the file tag.
    for (const QString& style : styles) {
        for (const QString& language : languages) {
            for (const QString& scale : scales) {
                const bool largest = scale == QStringLiteral("max");
                // Each combination gets its own copy of the program folder. The QTemporaryDir
                // removes it at the end of the iteration, so settings written by one run never
                // reach the next.
                QTemporaryDir folder;
                copyFolder(source, folder.path());
                // Written after the copy, and opening WriteOnly truncates, so these settings win
                // over any file of the same name in the source folder.
                QFile settings(folder.path() + QStringLiteral("/tarnello_screenshots.INI"));
                if (settings.open(QIODevice::WriteOnly))
                    settings.write(
                        QStringLiteral("[Idioma]\r\nIdioma=%1\r\n[AideScreenSize]\r\nAideScreenSize=%2\r\n"
                                       "[AideDesignEC3_5]\r\nAideDesignEC3_5=1\r\n[gamma_M0Sel]\r\n"
                                       "gamma_M0Sel=1.00\r\n[gamma_M1Sel]\r\ngamma_M1Sel=1.10\r\n"
                                       "[Style]\r\nStyle=%3\r\n[Units]\r\nMetric=1\r\n"
                                       "[Units_fy_Metric]\r\nMPa=1\r\n")
                            .arg(language, largest ? QStringLiteral("3") : QStringLiteral("1"), style)
                            .toUtf8());
                settings.close();
                AppController controller(folder.path() + QLatin1Char('/'));
                controller.loadStartStyle(folder.path()); // the first look, as a real start has it
                DisclaimerWindow* disclaimer = controller.startDisclaimer();
                const QString tag = QStringLiteral("%1/%2-%3-%4").arg(output, style, language, scale);
                grab(disclaimer, tag + QStringLiteral("-disclaimer.png"));
                // A refused disclaimer leaves only the disclaimer picture for this combination; no
                // tab or about pictures are taken.
                if (!controller.acceptDisclaimer()) continue;
                MainWindow* window = controller.mainWindow();
                // Hidden tabs are skipped but keep their index, so the tab numbers in file names
                // can have gaps. Each visible tab is enabled before it is selected, so tabs that
                // start disabled are pictured too.
                for (int i = 0; i < window->tabs()->count(); ++i) {
                    if (!window->tabs()->isTabVisible(i)) continue;
                    window->tabs()->setTabEnabled(i, true);
                    window->tabs()->setCurrentIndex(i);
                    settle();
                    // The actions are the inputs looked at most: show them open.
                    for (const char* name : {"E_Actions", "E_Actions_ASD"})
                        if (Expander* actions = window->inputPage()->expander(name);
                            actions && !actions->isHidden())
                            actions->setExpanded(true); // one open at a time: only the one in use
                    grab(window, tag + QStringLiteral("-tab%1.png").arg(i));
                }
                // The about box is shown on top of the main window, grabbed on its own, then
                // closed. The window is hidden before the controller leaves scope with this
                // iteration.
                AboutBox* about = controller.showAbout();
                grab(about, tag + QStringLiteral("-about.png"));
                about->close();
                window->hide();
            }
        }
    }
    // Returns 0 even if some pictures failed to save or some combinations stopped at the
    // disclaimer.
    return 0;
}
