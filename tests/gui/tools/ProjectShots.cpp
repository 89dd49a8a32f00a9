// Screenshots of the project-file parts of the window for looking at them as a person does: the File menu
// with its recent files, the unsaved-changes question, and the messages of a bad file, of names the
// database lacks, of a file of the other design method and of a failed save. Run under a display (Xvfb):
//   tarnello_project_shots OUTPUT_FOLDER [PROGRAM_FOLDER]      (language: TARNELLO_SHOTS_LANGUAGE, EN)
// The window title has no frame under Xvfb: the titles are printed instead.

#include "frame/AppController.h"
#include "frame/ProjectPresenter.h"
#include "frame/UserDialogs.h"
#include "widgets/NumberBox.h"
#include "windows/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>

#include <cstdio>

using namespace tarnello::ui;

namespace {

// Twenty rounds of event processing let posted layout and paint events run before anything is
// photographed.
void settle() {
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

// Copies the folder recursively but leaves out every file ending in ".INI" in any case, so the
// only settings file present is the one written in main.
void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.isDir())
            copyFolder(entry.filePath(), to + QLatin1Char('/') + entry.fileName());
        else if (!entry.fileName().endsWith(QStringLiteral(".INI"), Qt::CaseInsensitive))
            QFile::copy(entry.filePath(), to + QLatin1Char('/') + entry.fileName());
    }
}

// The path is printed, so a caller can collect the pictures.
void grab(QWidget* widget, const QString& file) {
    settle();
    widget->grab().save(file);
    std::printf("%s\n", qPrintable(file));
}

// The program's message boxes, shown without their event loop and photographed; the answers are scripted.
class PhotographedDialogs : public UserDialogs {
public:
    QString output;
    // Numbers the pictures in the order the dialogs appear.
    int count = 0;
    // The scripted answer to every yes-or-no question.
    bool yes = false;
    // The scripted answer to the save-changes question.
    int saveAnswer = QMessageBox::Discard;
    QString saveTo;

    // Shown without exec, so no modal loop waits for a click; the box is hidden once photographed.
    void shoot(QMessageBox& box, const char* what) {
        box.show();
        grab(&box, QStringLiteral("%1-project-%2-%3.png").arg(output).arg(++count).arg(QLatin1String(what)));
        box.hide();
    }
    bool askYesNo(QWidget* parent, const QString& title, const QString& question) override {
        QMessageBox box(QMessageBox::Critical, title, question, QMessageBox::Yes | QMessageBox::No, parent);
        shoot(box, "question");
        return yes;
    }
    void inform(QWidget* parent, const QString& title, const QString& message) override {
        QMessageBox box(QMessageBox::Information, title, message, QMessageBox::Ok, parent);
        shoot(box, "message");
    }
    int askSaveChanges(QWidget* parent, const QString& title, const QString& question) override {
        QMessageBox box(QMessageBox::Question, title, question,
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
        shoot(box, "save-changes");
        return saveAnswer;
    }
    // Returns the scripted path without showing a dialog.
    QString saveFile(QWidget*, const QString&, const QString&, const QString&) override { return saveTo; }
    // Always returns an empty string, giving no path to open.
    QString openFile(QWidget*, const QString&, const QString&, const QString&) override { return QString(); }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    const QString source = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(TARNELLO_PROGRAM_DIR);
    const QString language = qEnvironmentVariable("TARNELLO_SHOTS_LANGUAGE", QStringLiteral("EN"));
    QDir().mkpath(output);
    // The copy of the program lives in a temporary folder, so the source folder is never changed.
    QTemporaryDir folder;
    copyFolder(source, folder.path());
    QFile settings(folder.path() + QStringLiteral("/tarnello_project_shots.INI"));
    if (settings.open(QIODevice::WriteOnly))
        settings.write(QStringLiteral("[Idioma]\r\nIdioma=%1\r\n[AideScreenSize]\r\nAideScreenSize=1\r\n"
                                      "[AideDesignEC3_5]\r\nAideDesignEC3_5=1\r\n[Units]\r\nMetric=1\r\n")
                           .arg(language)
                           .toUtf8());
    settings.close();

    // The dialogs move into the controller; the reference is kept to change the scripted answers
    // later.
    auto dialogs = std::make_unique<PhotographedDialogs>();
    PhotographedDialogs& d = *dialogs;
    d.output = output + QLatin1Char('/') + language;
    AppController controller(folder.path() + QLatin1Char('/'), std::move(dialogs));
    controller.loadStartStyle(folder.path());
    controller.startDisclaimer();
    // Without an accepted disclaimer there is no main window, and the program exits with 1.
    if (!controller.acceptDisclaimer()) return 1;
    MainWindow* window = controller.mainWindow();
    ProjectPresenter& project = *controller.project();
    auto title = [window](const char* when) {
        std::printf("title %s: \"%s\" (modified: %s)\n", when, qPrintable(window->windowTitle()),
                    window->isWindowModified() ? "yes" : "no");
    };
    title("at start");
    auto* med = window->findChild<NumberBox*>(QStringLiteral("NB_MEd"));
    med->setText(QStringLiteral("350"));
    title("after typing M_Ed");

    const QString file = folder.path() + QStringLiteral("/quay wall.tarnello");
    project.saveFile(file);
    title("after saving");
    med->setText(QStringLiteral("400"));
    title("after a change");
    // Answering Cancel stops the close, so the window stays open for the next pictures.
    d.saveAnswer = QMessageBox::Cancel;
    window->close(); // the question, answered Cancel
    grab(window, d.output + QStringLiteral("-project-window.png"));

    QMenu* menu = window->menu("MenuBarFile");
    // The File menu is opened as a popup near the window's top left corner, so it can be
    // photographed.
    menu->popup(window->mapToGlobal(QPoint(10, 30)));
    grab(menu, d.output + QStringLiteral("-project-file-menu.png"));
    menu->hide();

    // A bad file, names the database lacks, a file of the other method (declined), a failed save.
    const QString bad = folder.path() + QStringLiteral("/bad.tarnello");
    QFile badFile(bad);
    if (badFile.open(QIODevice::WriteOnly))
        badFile.write("{\"format\": \"tarnello-project\", \"version\": 1, \"ec3\": {\"MEd\": 1e999}}");
    badFile.close();
    project.openFile(bad);
    const QString old = folder.path() + QStringLiteral("/old.tarnello");
    QFile oldFile(old);
    if (oldFile.open(QIODevice::WriteOnly))
        oldFile.write(
            "{\"format\": \"tarnello-project\", \"version\": 1, \"selection\": {\"section\": \"Z 99-old\","
            " \"grade\": \"S355GP\"}, \"ec3\": {\"partialFactorSet\": \"NA-XX\", \"MEd\": 200}}");
    oldFile.close();
    // From here on the save-changes question is answered Discard.
    d.saveAnswer = QMessageBox::Discard;
    project.openFile(old);
    const QString asd = folder.path() + QStringLiteral("/asd.tarnello");
    QFile asdFile(asd);
    if (asdFile.open(QIODevice::WriteOnly))
        asdFile.write("{\"format\": \"tarnello-project\", \"version\": 1, \"method\": \"asd\"}");
    asdFile.close();
    // The question about a file of the other method is declined.
    d.yes = false;
    project.openFile(asd);
    // The folder "missing" does not exist in the copy, which gives the failed save.
    project.saveFile(folder.path() + QStringLiteral("/missing/x.tarnello"));
    title("at the end");
    return 0;
}
