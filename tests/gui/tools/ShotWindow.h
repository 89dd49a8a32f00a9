#pragma once
// What the screenshot tools share: a copy of the program folder with a settings file of the run (style,
// units, scale, design method and language), the program started past the disclaimer, and a pause that
// lets the window lay itself out and paint before a picture is taken.

#include "frame/AppController.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace tarnello::ui::shots {

struct ShotSettings {
    QString style; // style name; "Default" is the platform's own look
    bool metric = true;
    QString scale;    // the scale slider's position
    bool ec3 = true;  // design method
    QString language; // language code; EN unless TARNELLO_SHOTS_LANGUAGE names another
};

// The language of a run: TARNELLO_SHOTS_LANGUAGE, else EN.
QString ShotLanguage();

// Lets the window settle: events processed for `milliseconds`.
void Settle(int milliseconds = 900);

// The program started from a copy of `programFolder` with `settings`, past the disclaimer.
class ShotProgram {
public:
    ShotProgram(const QString& programFolder, const ShotSettings& settings);
    // False when the program did not start (the disclaimer was not accepted).
    bool started() const { return m_window != nullptr; }
    AppController& controller() { return *m_controller; }
    MainWindow* window() const { return m_window; }
    QString folder() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<AppController> m_controller;
    MainWindow* m_window = nullptr;
};

} // namespace tarnello::ui::shots
