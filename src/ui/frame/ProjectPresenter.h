#pragma once
// Project files in the window: File > New, Open..., Save, Save As... and the last five files; the file's
// name and a mark for unsaved changes in the title; the question "Save changes?" before the design is
// closed, replaced or left. Opening a file puts its inputs into the window through the design controller
// and the window's own controls, so the window then shows what the command-line tool computes for the
// same file. Reading and writing are the project library's (project/ProjectFile.h).

#include "project/ProjectFile.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

class QAction;

namespace tarnello::ui {

class AppController;
class MainWindow;

class ProjectPresenter : public QObject {
    Q_OBJECT
public:
    static constexpr int kRecentCount = 5;

    ProjectPresenter(AppController& controller, MainWindow& window);

    // The main window is shown: the design on screen becomes the unmodified new design; a file given on the
    // command line is opened.
    void started(const QString& startFile);

    // The menu items; each asks "Save changes?" first where the design on screen would be lost.
    void newProject();
    void open();
    bool save();
    bool saveAs();
    // Opens `path` without asking (the caller asked). False when the file could not be read: then nothing
    // of the design changed and the message was shown.
    bool openFile(const QString& path);
    // Writes the design to `path`; false (with the message shown) when the file could not be written.
    bool saveFile(const QString& path);
    // "Save changes?" when the design has unsaved changes: true when the caller may go on (saved or
    // discarded), false for Cancel or a failed save.
    bool maySetAside();

    // How the program starts again with a file of the other design method (a new process by default; the
    // tests replace it). True when it started.
    void setRestart(std::function<bool(const QString& file)> restart) { m_restart = std::move(restart); }

    QString currentFile() const { return m_file; }
    bool modified() const;
    QStringList recentFiles() const { return m_recent; }
    // The inputs of the design on screen as a project file holds them.
    ProjectData current() const;

private:
    void apply(const ProjectData& project);
    void markSaved();
    void refreshTitle();
    void remember(const QString& path);
    void rebuildRecentMenu();
    QString recentListPath() const;

    AppController& m_controller;
    MainWindow& m_window;
    QString m_file;
    std::string m_savedText; // the project text of the design as last opened, saved or started
    // The wall of the file last opened: the window does not edit it yet, but saving keeps it.
    std::optional<WallInputs> m_wall;
    std::optional<ProjectData> m_newDesign;
    QStringList m_recent;
    QList<QAction*> m_recentActions;
    QAction* m_recentSeparator = nullptr;
    std::function<bool(const QString&)> m_restart;
};

} // namespace tarnello::ui
